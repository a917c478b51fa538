// A deck saved by the deck builder and loaded again comes back as it was:
// its header, its leader and every copy, whatever the catalogue holds.
#include "deck/deck_file.h"
#include "deck_file_fixture.h"

using namespace harness;

namespace {

using Entries = std::vector<std::string>;

}  // namespace

class DeckRoundTrip : public DeckFileTest {
  protected:
    DeckRoundTrip() { open(); }

    // Saves the deck, starts a new one and loads the file again.
    void saveNewAndLoad(const std::string& name) {
        saveAs(folder.path(name));
        click(deck.cmdNeu);
        loadFrom(folder.path(name));
        EXPECT_TRUE(messages.shown().empty());
    }
};

TEST_F(DeckRoundTrip, TheDeckComesBackLeaderFirstAndGroupedByCard) {
    addCard("1005");
    addLeader("1001");
    addCard("1003");
    addCard("1005");
    type(deck.txtID, "815");
    type(deck.txtName, "Mein\tDeck");
    type(deck.txtBeschreibung, "Zeile eins\r\nZeile zwei\r\n\r\nZeile vier");
    deck.cboVerwendung.setListIndex(1);
    const Entries rowsBefore = deckRows();
    saveNewAndLoad("deck.dec");

    EXPECT_EQ(deck.arrDeck, (Entries{"1001A;\tKarte 1001", "1003;\tKarte 1003", "1005;\tKarte 1005",
                                     "1005;\tKarte 1005"}));
    EXPECT_EQ(deckRows(), rowsBefore);
    EXPECT_EQ(deck.txtID.text(), "815");
    EXPECT_EQ(deck.txtName.text(), "Mein Deck");
    EXPECT_EQ(deck.txtBeschreibung.text(), "Zeile eins\r\nZeile zwei\r\n\r\nZeile vier");
    EXPECT_EQ(deck.cboVerwendung.text(), "geg");
    EXPECT_EQ(deck.cboModus.text(), "adv");
}

// Header values come back without blanks at their ends; an id that is empty
// once trimmed is written as a first line of the TAB alone, and loads again.
TEST_F(DeckRoundTrip, HeaderValuesComeBackTrimmedAnEmptyIdIncluded) {
    struct Case {
        const char* id;
        const char* name;
        const char* loadedId;
        const char* loadedName;
    };
    const Case cases[] = {
        {" 42 ", " Sumpf ", "42", "Sumpf"},
        {"", "Ohne Nummer", "", "Ohne Nummer"},
        {"   ", "", "", ""},
    };
    addLeader("1001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        type(deck.txtID, c.id);
        type(deck.txtName, c.name);
        saveAs(folder.path("deck.dec"));
        type(deck.txtID, "1");
        type(deck.txtName, "Anderes");
        loadFrom(folder.path("deck.dec"));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(deck.txtID.text(), c.loadedId);
        EXPECT_EQ(deck.txtName.text(), c.loadedName);
        EXPECT_EQ(deck.arrDeck, Entries{"1001A;\tKarte 1001"});
    }
}

// Every entry the user has comes back: copies of the leader's card, cards the
// catalogue lacks, and cards whose id the catalogue holds twice, once each;
// and what comes back is saved as before.
TEST_F(DeckRoundTrip, NoEntryIsLostOrDoubled) {
    struct Case {
        const char* what;
        Entries saved;
        Entries loaded;
        std::vector<std::string> countLines;  // the lines that are not "<id>\t0"
    };
    const std::string leader = "1001A;\tKarte 1001", copy = "1001;\tKarte 1001";
    const std::string c3 = "1003;\tKarte 1003";
    const Case cases[] = {
        {"copies of the leader's card",
         {"1001;\tKarte 1001", "1003;\tKarte 1003", "1001A; Karte 1001", "1001; Karte 1001"},
         {leader, copy, copy, c3},
         {"1001\tA", "1001\t2", "1003\t1"}},
        {"cards the catalogue lacks",
         {"9999;\tFremd", "1001A; Karte 1001", "9998;\t", "9999;\tFremd"},
         {leader, "9999;\t", "9999;\t", "9998;\t"},
         {"1001\tA", "9999\t2", "9998\t1"}},
        {"a leader the catalogue lacks, with a copy",
         {"9999A; Fremd", "9999;\tFremd", "1003;\tKarte 1003"},
         {"9999A;\t", c3, "9999;\t"},
         {"9999\tA", "1003\t1", "9999\t1"}},
        {"a copy of a card the catalogue lacks before such a leader",
         {"9998;\t", "9999A; Fremd", "9999;\tFremd"},
         {"9999A;\t", "9998;\t", "9999;\t"},
         {"9999\tA", "9998\t1", "9999\t1"}},
        {"a second leader comes back as a copy",
         {"1001A; Karte 1001", "1002A; Karte 1002"},
         {leader, "1002;\tKarte 1002"},
         {"1001\tA", "1002\t1"}},
        {"an id on two catalogue lines",
         {"1001A; Karte 1001", "1003;\tKarte 1003", "1003;\tKarte 1003"},
         {leader, c3, c3},
         {"1001\tA", "1003\t2"}},
    };
    deck.arrKarten.push_back(deck_test::TestCard("1003", "Karte 1003 nochmals", 13));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deck.arrDeck = c.saved;
        saveNewAndLoad("deck.dec");
        EXPECT_EQ(deck.arrDeck, c.loaded);
        std::vector<std::string> countLines;
        const std::string bytes = folder.read("deck.dec");
        std::size_t start = 0;
        for (int line = 0; line < 6; ++line) start = bytes.find("\r\n", start) + 2;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            const std::string line = bytes.substr(start, end - start);
            if (!line.ends_with("\t0")) countLines.push_back(line);
            start = end + 2;
        }
        EXPECT_EQ(countLines, c.countLines);
        // What came back is saved with the same bytes.
        saveAs(folder.path("again.dec"));
        EXPECT_EQ(folder.read("again.dec"), bytes);
    }
}

// The largest deck a file may hold takes no further card, by the button or by
// a double-click, and stays as it was; saved, it loads again whole. One entry
// fewer takes one again.
TEST_F(DeckRoundTrip, ADeckAtTheLimitTakesNoFurtherCardAndLoadsAgain) {
    const std::string refused =
        "Ein Deck kann höchstens 32767 Karten enthalten. Die Karte wurde nicht aufgenommen."_cp;
    std::vector<std::string> lines = header("1", "Voll");
    lines.insert(lines.end(), {"1001\tA", "1003\t32000", "1004\t766"});
    folder.write("voll.dec", fileOf(lines));
    loadFrom(folder.path("voll.dec"));
    ASSERT_EQ(deck.arrDeck.size(), 32767u);
    const Entries full = deck.arrDeck;
    const std::vector<std::string> countsBefore = counts();

    clickCard("1005");
    click(deck.Command2);
    doubleClick(deck.lstKartenliste, 4);  // 1005
    EXPECT_EQ(messages.prompts(), (std::vector<std::string>{refused, refused}));
    messages.clear();
    EXPECT_EQ(deck.arrDeck, full);
    EXPECT_EQ(deck.lstDeck.listCount(), 32767);
    EXPECT_EQ(counts(), countsBefore);

    saveNewAndLoad("gespeichert.dec");
    EXPECT_EQ(deck.arrDeck, full);

    selectDeckRow("1004;\tKarte 1004");
    click(deck.Command1);
    addCard("1005");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(deck.arrDeck.size(), 32767u);
    EXPECT_EQ(deck.arrDeck.back(), "1005;\tKarte 1005");
}

// A deck file of the largest size "&Laden" reads loads again; a deck whose
// file would be one byte larger is not written, and no file is asked for.
TEST_F(DeckRoundTrip, ADeckFileOfTheLargestSizeLoadsAgainALargerOneIsNotWritten) {
    addLeader("1001");
    saveAs(folder.path("klein.dec"));
    const std::size_t withoutDescription = folder.read("klein.dec").size();
    const std::size_t largest = kDeckFileBound.bytes();
    deck.txtBeschreibung.setText(std::string(largest - withoutDescription, 'x'));
    saveNewAndLoad("gross.dec");
    EXPECT_EQ(folder.read("gross.dec").size(), largest);
    EXPECT_EQ(deck.txtBeschreibung.text().size(), largest - withoutDescription);
    EXPECT_EQ(deck.arrDeck, Entries{"1001A;\tKarte 1001"});

    const std::size_t requests = fileDialog.requests().size();
    deck.txtBeschreibung.setText(deck.txtBeschreibung.text() + "x");
    click(deck.cmdSpeichern);
    EXPECT_EQ(messages.onlyPrompt(),
              "Eine Deckdatei ist höchstens 16 MB groß. Das Deck wurde nicht gespeichert."_cp);
    EXPECT_EQ(fileDialog.requests().size(), requests);
}

// The extension typed in capitals is kept, and the file opens again.
TEST_F(DeckRoundTrip, ADeckSavedUnderACapitalExtensionOpensAgain) {
    addLeader("1002");
    saveNewAndLoad("DECK.DEC");
    EXPECT_TRUE(folder.exists("DECK.DEC"));
    EXPECT_EQ(deck.arrDeck, Entries{"1002A;\tKarte 1002"});
}

TEST_F(DeckRoundTrip, AFileChangedByHandIntoNoDeckIsRefused) {
    addLeader("1001");
    addCard("1004");
    saveAs(folder.path("deck.dec"));
    std::string bytes = folder.read("deck.dec");
    bytes.replace(bytes.find("1004\t1"), 6, "1004\tdrei");
    folder.write("deck.dec", bytes);
    click(deck.cmdNeu);
    addLeader("1002");
    const Entries before = deck.arrDeck;
    loadFrom(folder.path("deck.dec"));
    EXPECT_EQ(messages.onlyPrompt(),
              "Das scheint kein gültiges Kartendeck zu sein. Laden abgebrochen."_cp);
    EXPECT_EQ(deck.arrDeck, before);
}
