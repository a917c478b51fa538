// The deck detail view: opened by "Deck Detailinfo", it lists the deck's
// cards with the catalogue's columns, filters and sorts them, shows a card in
// its panel and counts the stored cards of each kind.
#include <functional>
#include <map>

#include "deck/frmDeckDetailInfo.h"
#include "deck_fixture.h"

using namespace harness;
using deck_test::TestCard;

namespace {

// A card of a type and a kind (field 5), with texts in the panel's fields.
TestCard card(std::string_view id, std::string_view name, int type, std::string_view kind) {
    TestCard card(id, name, type);
    card.set(5, kind);
    card.set(7, "Beschreibung von " + std::string(name));
    card.set(24, "SF eins");
    card.set(25, "SF zwei");
    card.set(30, "Spezial");
    return card;
}

// Names out of the ids' order, so that a sort by name shows.
const std::vector<std::string> kCatalogue = {
    card("1001", "Ysolde", 1, "1"),       card("1002", "Ulrich", 2, "2"),
    card("1003", "Quelle", 5, "0"),       card("1004", "Magd", 13, "13"),
    card("1005", "Jägerin"_cp, 14, "13"), card("1006", "Falke", 13, "7"),
};

}  // namespace

class DetailView : public DeckTest {
  protected:
    // A deck builder with the catalogue and a deck of these cards, in this order.
    void openWithDeck(const std::vector<std::string>& cardIds,
                      const std::vector<std::string>& catalogue = kCatalogue) {
        writeCatalogue("k.txt", catalogue);
        open();
        for (const std::string& id : cardIds) addCard(id);
    }
    void openView() { click(deck.cmdDetailInfo); }
    void writePicture(std::string_view id) {
        folder.write("Karten/karte_" + std::string(id) + ".jpg", fakeJpeg(id));
    }

    std::vector<std::string> viewRows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < view.lstKartenliste.listCount(); ++i)
            rows.push_back(view.lstKartenliste.list(i));
        return rows;
    }
    std::vector<std::string> viewIds() const {
        std::vector<std::string> ids;
        for (const std::string& row : viewRows()) ids.push_back(row.substr(0, 4));
        return ids;
    }
    // The elements of lblAnzahlGeschlecht that do not show "0", with their captions.
    std::map<int, std::string> counted() const {
        std::map<int, std::string> shown;
        for (int k = 0; k <= 20; ++k)
            if (view.lblAnzahlGeschlecht[k].caption() != "0")
                shown[k] = view.lblAnzahlGeschlecht[k].caption();
        return shown;
    }
    // The deck builder's catalogue row of the card.
    std::string catalogueRow(std::string_view id) const {
        for (const std::string& row : rows())
            if (row.starts_with(id)) return row;
        return "<none>";
    }

    frmDeckDetailInfo& view = frmDeckDetailInfo::instance();
};

TEST_F(DetailView, DeckDetailinfoShowsTheWholeDeckLetsMessagesRunAndOpensTheView) {
    openWithDeck({"1001", "1004"});
    click(deck.optDeck[3]);
    ASSERT_EQ(deckRows(), std::vector<std::string>{"1004;\tMagd"});
    std::size_t deckRowsMeanwhile = 0;
    bool viewLoadedMeanwhile = true;
    events.atNextDoEvents([&] {
        deckRowsMeanwhile = deckRows().size();
        viewLoadedMeanwhile = view.isLoaded();
    });
    openView();
    EXPECT_EQ(events.calls(), 1);
    EXPECT_EQ(deckRowsMeanwhile, 2u) << "every entry is listed before messages run";
    EXPECT_FALSE(viewLoadedMeanwhile) << "the view opens afterwards";
    EXPECT_TRUE(deck.optDeck[0].value());

    ASSERT_TRUE(view.isVisible());
    EXPECT_EQ(view.caption(), "Deck Detailinfo");
    EXPECT_EQ(view.kind(), FormKind::MdiChild);
    EXPECT_EQ(view.borderStyle(), BorderStyle::FixedDialog);
    EXPECT_FALSE(view.minButton() || view.maxButton());
    EXPECT_FALSE(view.showInTaskbar());
    EXPECT_EQ(view.clientWidth(), 13635);
    EXPECT_EQ(view.clientHeight(), 8265);
    EXPECT_EQ(view.lblueberschrifft[13].caption(), " SF-Wert");
    EXPECT_EQ(view.lstKartenliste.font().name, "Courier New");
    EXPECT_FALSE(view.lstKartenliste.sorted());
    EXPECT_EQ(view.Label2[7].caption(), " Insekt");
    EXPECT_EQ(view.Label2[13].caption(), "Mensch, männlich"_cp);
    EXPECT_EQ(view.Label1.caption(), "Karten ohne Geschlecht:");
    EXPECT_EQ(viewIds(), (std::vector<std::string>{"1001", "1004"}));
    EXPECT_TRUE(messages.shown().empty());
}

// The decks of the examples: each stored card counts once for its kind,
// whatever number of copies the deck holds.
TEST_F(DetailView, ListsEveryCopyAndCountsEachStoredCardOnceByKind) {
    struct ExampleDeck {
        const char* what;
        std::vector<std::string> cards;
        std::vector<std::string> rows;     // ids
        std::map<int, std::string> shown;  // lblAnzahlGeschlecht elements not at "0"
    };
    const ExampleDeck decks[] = {
        {"one hero in three copies",
         {"1001", "1001", "1001"},
         {"1001", "1001", "1001"},
         {{0, "1"}}},
        {"kinds 1 and 0", {"1003", "1001"}, {"1001", "1003"}, {{0, "1"}, {20, "1"}}},
        {"two copies each of two cards of kind 13",
         {"1004", "1005", "1005", "1004"},
         {"1004", "1004", "1005", "1005"},
         {{12, "2"}}},
        {"the empty deck", {}, {}, {}},
    };
    writeCatalogue("k.txt", kCatalogue);
    open();
    for (const ExampleDeck& example : decks) {
        SCOPED_TRACE(example.what);
        click(deck.cmdNeu);
        for (const std::string& id : example.cards) addCard(id);
        openView();
        EXPECT_EQ(viewIds(), example.rows);
        for (const std::string& row : viewRows()) EXPECT_EQ(row, catalogueRow(row.substr(0, 4)));
        EXPECT_EQ(counted(), example.shown);
        if (example.rows.empty()) {
            EXPECT_EQ(view.cardPanel.lblName.caption(), "Label39");
        }
        click(view.cmdExit);
    }
}

TEST_F(DetailView, TheGroupOptionsShowTheDeckRowsOfTheirGroupWithTheirCopies) {
    openWithDeck({"1004", "1001", "1006", "1001", "1002"});
    openView();
    const std::vector<std::string> all = {"1001", "1001", "1002", "1004", "1006"};
    EXPECT_EQ(viewIds(), all);
    const std::pair<int, std::vector<std::string>> groups[] = {
        {1, {"1001", "1001", "1002"}}, {3, {"1004", "1006"}}, {6, {}}, {0, all}};
    for (const auto& [group, ids] : groups) {
        click(view.optKarten[group]);
        EXPECT_EQ(viewIds(), ids) << "group " << group;
    }
    EXPECT_EQ(counted(), (std::map<int, std::string>{{0, "1"}, {1, "1"}, {6, "1"}, {12, "1"}}));
}

// Mend: a heading click orders the rows as it orders the stored lines, each
// card's copies together, in the checked group; later option clicks keep it.
TEST_F(DetailView, AHeadingClickSortsTheRowsTheUserSees) {
    openWithDeck({"1004", "1001", "1006", "1001", "1002"});
    openView();
    ASSERT_EQ(view.cardPanel.lblName.caption(), "Ysolde");
    click(view.lblueberschrifft[1]);  // "Name"
    EXPECT_EQ(viewIds(), (std::vector<std::string>{"1006", "1004", "1002", "1001", "1001"}));
    EXPECT_EQ(view.arrDeckKarten, (std::vector<std::string>{kCatalogue[5], kCatalogue[3],
                                                            kCatalogue[1], kCatalogue[0]}));
    EXPECT_EQ(view.lstKartenliste.listIndex(), -1);
    EXPECT_EQ(view.cardPanel.lblName.caption(), "Ysolde") << "the panel keeps its card";

    click(view.optKarten[1]);
    EXPECT_EQ(viewIds(), (std::vector<std::string>{"1002", "1001", "1001"}));
    click(view.lblueberschrifft[0]);  // "Nummer", in the checked group
    EXPECT_EQ(viewIds(), (std::vector<std::string>{"1001", "1001", "1002"}));
    EXPECT_TRUE(view.optKarten[1].value());
    // Equal texts keep the order of the sort before: every gold value is "0".
    click(view.optKarten[0]);
    click(view.lblueberschrifft[1]);
    click(view.lblueberschrifft[5]);  // "Gold"
    EXPECT_EQ(viewIds(), (std::vector<std::string>{"1006", "1004", "1002", "1001", "1001"}));
    EXPECT_EQ(deck.arrKarten, kCatalogue) << "the catalogue keeps its order";
}

TEST_F(DetailView, ThePanelShowsTheChosenCardWithTheFirstPartOfItsSfText) {
    writePicture("1001");
    writePicture("1006");
    openWithDeck({"1006", "1001"});
    openView();
    // Loading selects the first row.
    EXPECT_EQ(view.lstKartenliste.listIndex(), 0);
    EXPECT_EQ(view.cardPanel.lblNummer.caption(), "1001");
    EXPECT_EQ(view.cardPanel.picKarte.picture(), pictures.pictureOf(fakeJpeg("1001")));
    // The card stored last.
    select(view.lstKartenliste, 1);
    EXPECT_EQ(view.cardPanel.lblNummer.caption(), "1006");
    EXPECT_EQ(view.cardPanel.lblName.caption(), "Falke");
    EXPECT_EQ(view.cardPanel.lblBeschreibung.caption(), "Beschreibung von Falke");
    EXPECT_EQ(view.cardPanel.lblGFBeschreibung.caption(), "f18");
    EXPECT_EQ(view.cardPanel.lblSFBeschreibung.caption(), "SF eins");
    EXPECT_EQ(view.cardPanel.lblSpezial.caption(), "Spezial");
    EXPECT_EQ(view.cardPanel.picKarte.picture(), pictures.pictureOf(fakeJpeg("1006")));
    // The deck builder shows the second part on a line of its own.
    clickCard("1006");
    EXPECT_EQ(deck.cardPanel.lblSFBeschreibung.caption(), "SF eins\r\nSF zwei");
}

// Lines shorter than five characters are passed over; a card id that the
// catalogue holds twice is stored twice, and its rows show the first line.
TEST_F(DetailView, StoresTheCatalogueLinesOfTheDeckCardsInCatalogueOrder) {
    const std::string reprint = card("1001", "Ysolde Zweitdruck", 1, "1");
    writeCatalogue("a.txt", {kCatalogue[3], "1001", kCatalogue[0]});
    writeCatalogue("b.txt", {kCatalogue[1], reprint});
    open();
    addCard("1001");
    addCard("1004");
    openView();
    EXPECT_EQ(view.arrDeckKarten,
              (std::vector<std::string>{kCatalogue[3], kCatalogue[0], reprint}));
    EXPECT_EQ(viewRows(), (std::vector<std::string>{catalogueRow("1001"), catalogueRow("1004")}));
    EXPECT_EQ(counted(), (std::map<int, std::string>{{0, "2"}, {12, "1"}}));
}

// Mend: a stored line whose kind is no number from 0 to 20 is not counted,
// and a short stored line shows empty texts where it has no field.
TEST_F(DetailView, KindsOutsideTheTableAreNotCountedAndShortLinesShowEmptyTexts) {
    const std::pair<const char*, int> kinds[] = {
        {"x", -1}, {"", -1}, {"21", -1}, {"-1", -1}, {"20.9", 19}, {" 0.5 ", 20}, {"1E1", 9}};
    std::vector<std::string> catalogue;
    std::map<int, std::string> expected;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const std::string id = std::to_string(2001 + i);
        catalogue.push_back(card(id, "Karte " + id, 13, kinds[i].first));
        if (kinds[i].second >= 0) expected[kinds[i].second] = "1";
    }
    catalogue.push_back("2999\t1\t1\t1\tKurz");
    writeCatalogue("k.txt", catalogue);
    open();
    deck.arrDeck = {"2999;\tKurz"};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        deck.arrDeck.push_back(std::to_string(2001 + i) + ";\tKarte");
    deck.subFuelleDeckliste(0);
    openView();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(counted(), expected);

    ASSERT_EQ(viewIds().back(), "2999");
    const std::string shortRow = viewRows().back();
    EXPECT_EQ(shortRow, "2999\tKurz                \tA1\tEinmal.\t\t\t\t\t\t\t\t\t\t");
    select(view.lstKartenliste, view.lstKartenliste.listCount() - 1);
    EXPECT_EQ(view.cardPanel.lblName.caption(), "Kurz");
    for (const Label* text : {&view.cardPanel.lblBeschreibung, &view.cardPanel.lblGFBeschreibung,
                              &view.cardPanel.lblSFBeschreibung, &view.cardPanel.lblSpezial})
        EXPECT_EQ(text->caption(), "") << text->name();
    click(view.optKarten[1]);
    EXPECT_EQ(viewIds(), std::vector<std::string>{"2999"}) << "its type decides its group";
}

// The view holds the deck as it was when it loaded; its option clicks read the
// deck list as it is then. A card added since has no stored line and shows its
// id alone.
TEST_F(DetailView, IsASnapshotOfTheDeckAtLoading) {
    openWithDeck({"1001", "1004"});
    openView();
    addCard("1002");
    selectDeckRow("1004;\tMagd");
    click(deck.Command1);
    openView();  // only brings the view to the front
    EXPECT_EQ(viewIds(), (std::vector<std::string>{"1001", "1004"}));
    click(view.optKarten[0]);
    EXPECT_EQ(viewRows(), (std::vector<std::string>{catalogueRow("1001"), "1002"}));
    click(view.optKarten[1]);
    EXPECT_EQ(viewIds(), std::vector<std::string>{"1001"});
    EXPECT_EQ(counted(), (std::map<int, std::string>{{0, "1"}, {12, "1"}}));
}

// Mend: the row of a card added since the view loaded has no stored line; the
// panel shows its number alone beside its picture, no other card's texts.
TEST_F(DetailView, ARowWithoutAStoredLineShowsItsNumberAloneInThePanel) {
    writePicture("1001");
    writePicture("1002");
    openWithDeck({"1001", "1004"});
    openView();
    ASSERT_EQ(view.cardPanel.lblName.caption(), "Ysolde");
    addCard("1002");
    click(view.optKarten[0]);
    ASSERT_EQ(viewRows()[1], "1002");
    select(view.lstKartenliste, 1);
    EXPECT_EQ(view.cardPanel.lblNummer.caption(), "1002");
    for (const Label* text : {&view.cardPanel.lblName, &view.cardPanel.lblBeschreibung,
                              &view.cardPanel.lblGFBeschreibung, &view.cardPanel.lblSFBeschreibung,
                              &view.cardPanel.lblSpezial})
        EXPECT_EQ(text->caption(), "") << text->name();
    EXPECT_EQ(view.cardPanel.picKarte.picture(), pictures.pictureOf(fakeJpeg("1002")));
    select(view.lstKartenliste, 2);
    EXPECT_EQ(view.cardPanel.lblName.caption(), "Magd");
}

// Mend: with the deck builder closed there is no deck list to read; the view
// shows an empty list and does not load the deck builder again.
TEST_F(DetailView, ClicksWhileTheDeckBuilderIsClosedShowAnEmptyList) {
    openWithDeck({"1001", "1004"});
    openView();
    closeWindow(deck);
    ASSERT_FALSE(deck.isLoaded());
    ASSERT_TRUE(view.isVisible());
    click(view.optKarten[1]);
    EXPECT_EQ(view.lstKartenliste.listCount(), 0);
    click(view.optKarten[0]);
    click(view.lblueberschrifft[1]);
    EXPECT_EQ(view.lstKartenliste.listCount(), 0);
    EXPECT_FALSE(deck.isLoaded());
    EXPECT_EQ(counted(), (std::map<int, std::string>{{0, "1"}, {12, "1"}}));
}

TEST_F(DetailView, ExitEscAndTheCloseBoxCloseWithoutAskingAndTheNextOpeningReadsAfresh) {
    const std::pair<const char*, std::function<void(frmDeckDetailInfo&)>> ways[] = {
        {"&Exit", [](frmDeckDetailInfo& v) { click(v.cmdExit); }},
        {"Esc", [](frmDeckDetailInfo& v) { pressEscape(v); }},
        {"close box", [](frmDeckDetailInfo& v) { closeWindow(v); }},
    };
    openWithDeck({"1001"});
    std::vector<std::string> expected = {"1001"};
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        openView();
        EXPECT_EQ(viewIds(), expected);
        close(view);
        EXPECT_FALSE(view.isLoaded());
        EXPECT_TRUE(messages.shown().empty());
        addCard("1004");
        expected.push_back("1004");
    }
}
