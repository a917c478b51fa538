// The card panel: a click on a row of the catalogue list or the deck list
// shows that card's texts and its picture.
#include "deck/deck_artwork.h"
#include "deck_fixture.h"

using namespace harness;
using deck_test::TestCard;

namespace {

TestCard fullCard(std::string_view id, std::string_view name) {
    TestCard card(id, name);
    card.set(7, "Beschreibung von " + std::string(name));
    card.set(18, "GF-Text");
    card.set(24, "SF eins");
    card.set(25, "SF zwei");
    card.set(30, "Spezial");
    return card;
}

}  // namespace

class CardPanelTest : public DeckTest {
  protected:
    void writePicture(std::string_view id, std::string_view bytes) {
        folder.write("Karten/karte_" + std::string(id) + ".jpg", bytes);
    }
    PicturePtr pictureOf(std::string_view id) { return pictures.pictureOf(fakeJpeg(id)); }
};

TEST_F(CardPanelTest, BeforeAnyClickThePanelShowsItsDesignAndTheStartText) {
    open();
    EXPECT_EQ(deck.cardPanel.lblBeschreibung.caption(), "Mitgefangene\r\nund Freundin\r\nYsmaras.");
    EXPECT_EQ(deck.cardPanel.lblName.caption(), "Label39");
    EXPECT_EQ(deck.cardPanel.lblNummer.caption(), "0");
    EXPECT_EQ(deck.cardPanel.lblSpezial.caption(), "Beschreibung goes here.");
    EXPECT_EQ(deck.cardPanel.picKarte.picture(), cardBackPicture());
    EXPECT_EQ(deck.cardPanel.picKarte.picture()->width, 190);
    EXPECT_EQ(deck.cardPanel.picKarte.picture()->height, 265);
}

TEST_F(CardPanelTest, ARowShowsItsCardsTextsAndPicture) {
    writeCatalogue("k.txt", {fullCard("1001", "Adler"), fullCard("1002", "Bär").set(25, "")});
    writePicture("1001", fakeJpeg("1001"));
    writePicture("1002", fakeJpeg("1002"));
    open();
    clickCard("1001");
    EXPECT_EQ(deck.cardPanel.lblNummer.caption(), "1001");
    EXPECT_EQ(deck.cardPanel.lblName.caption(), "Adler");
    EXPECT_EQ(deck.cardPanel.lblBeschreibung.caption(), "Beschreibung von Adler");
    EXPECT_EQ(deck.cardPanel.lblGFBeschreibung.caption(), "GF-Text");
    EXPECT_EQ(deck.cardPanel.lblSFBeschreibung.caption(), "SF eins\r\nSF zwei");
    EXPECT_EQ(deck.cardPanel.lblSpezial.caption(), "Spezial");
    EXPECT_EQ(deck.cardPanel.picKarte.picture(), pictureOf("1001"));
    clickCard("1002");
    EXPECT_EQ(deck.cardPanel.lblSFBeschreibung.caption(), "SF eins\r\n");
    EXPECT_EQ(deck.cardPanel.picKarte.picture(), pictureOf("1002"));
}

// A missing picture, one that is no picture, one whose id would lead out of
// the picture folder, and one of a gigabyte, which is not read: the new texts
// show beside the picture shown before.
TEST_F(CardPanelTest, APictureThatCannotBeLoadedLeavesThePreviousOne) {
    writeCatalogue("k.txt",
                   {fullCard("1001", "Adler"), fullCard("1002", "Ohne"), fullCard("1003", "Kaputt"),
                    fullCard("../x", "Weg"), fullCard("1004", "Riesig")});
    writePicture("1001", fakeJpeg("1001"));
    writePicture("1003", "GIF89a");
    folder.write("Karten/karte_../x.jpg", fakeJpeg("x"));
    folder.writeSparse("Karten/karte_1004.jpg", std::uintmax_t{1} << 30, fakeJpeg("1004"));
    open();
    clickCard("1001");
    for (const char* id : {"1002", "1003", "../x", "1004"}) {
        clickCard(id);
        EXPECT_EQ(deck.cardPanel.lblNummer.caption(), id);
        EXPECT_EQ(deck.cardPanel.picKarte.picture(), pictureOf("1001")) << id;
    }
    EXPECT_EQ(pictureOf("x"), nullptr);
}

// The picture box shows its picture unscaled from the top left corner: the
// decoder is asked for no more than the box's 2910 x 4035 twips can show.
TEST_F(CardPanelTest, ThePictureIsDecodedForTheBoxsSize) {
    writeCatalogue("k.txt", {fullCard("1001", "Adler")});
    writePicture("1001", fakeJpeg("1001"));
    open();
    clickCard("1001");
    ASSERT_EQ(pictures.areas().size(), 1u);
    EXPECT_EQ(pictures.areas()[0].width, 194);
    EXPECT_EQ(pictures.areas()[0].height, 269);
}

// Mend: a deck entry of a card the catalogue lacks shows its number alone,
// as its row does, beside its own picture: no other card's texts.
TEST_F(CardPanelTest, TheFirstLineOfAnIdShowsAndACardWithoutLineItsNumberAlone) {
    writeCatalogue("k.txt", {fullCard("1001", "Erste"), fullCard("1002", "Zweite"),
                             fullCard("1002", "Doppelt")});
    writePicture("9999", fakeJpeg("9999"));
    open();
    select(deck.lstKartenliste, 2);
    EXPECT_EQ(deck.cardPanel.lblName.caption(), "Zweite");
    deck.lstDeck.addItem("9999;\tFremd");
    select(deck.lstDeck, 0);
    EXPECT_EQ(deck.cardPanel.lblNummer.caption(), "9999");
    for (const Label* text : {&deck.cardPanel.lblName, &deck.cardPanel.lblBeschreibung,
                              &deck.cardPanel.lblGFBeschreibung, &deck.cardPanel.lblSFBeschreibung,
                              &deck.cardPanel.lblSpezial})
        EXPECT_EQ(text->caption(), "") << text->name();
    EXPECT_EQ(deck.cardPanel.picKarte.picture(), pictureOf("9999"));
}

// Mend: a line with fewer fields than the panel reads shows empty texts for them.
TEST_F(CardPanelTest, FieldsALineLacksShowEmpty) {
    writeCatalogue("k.txt", {"1001\t1\t1\t1\tKurz"});
    open();
    deck.lstDeck.addItem("1001;\tKurz");
    select(deck.lstDeck, 0);
    EXPECT_EQ(deck.cardPanel.lblNummer.caption(), "1001");
    EXPECT_EQ(deck.cardPanel.lblName.caption(), "Kurz");
    EXPECT_EQ(deck.cardPanel.lblBeschreibung.caption(), "");
    EXPECT_EQ(deck.cardPanel.lblSFBeschreibung.caption(), "\r\n");
    EXPECT_EQ(deck.cardPanel.lblSpezial.caption(), "");
}

// Mend: a click on either list while no row is selected changes nothing.
TEST_F(CardPanelTest, AClickWithoutASelectedRowDoesNothing) {
    writeCatalogue("k.txt", {fullCard("1001", "Adler")});
    open();
    for (ListBox* list : {&deck.lstKartenliste, &deck.lstDeck}) {
        select(*list, -1);
        EXPECT_EQ(deck.cardPanel.lblName.caption(), "Label39") << list->name();
    }
    EXPECT_TRUE(messages.shown().empty());
}
