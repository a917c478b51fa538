// The deck in the deck builder: adding and removing cards, the counts per
// group, the group filter, the leader and a new deck.
#include "deck/card_groups.h"
#include "deck_fixture.h"

using namespace harness;
using deck_test::TestCard;

namespace {

using Rows = std::vector<std::string>;
using Entries = std::vector<std::string>;

}  // namespace

class DeckEditing : public DeckTest {
  protected:
    DeckEditing() {
        writeCatalogue("k.txt",
                       {TestCard("1001", "Adler", 1), TestCard("1002", "Bär"_cp, 2),
                        TestCard("1003", "Cirkel", 3), TestCard("1004", "Drache", 13),
                        TestCard("1005", "Eisenhut", 11), TestCard("1006", "Fee", 9),
                        TestCard("1007", "Glut", 16), TestCard("1008", "Halb", 3).set(1, "3.5"),
                        TestCard("1009", "Irrläufer"_cp, 17)});
        open();
    }

    // Puts the entries into the deck and shows them.
    void setDeck(const Entries& entries) {
        deck.arrDeck = entries;
        deck.subFuelleDeckliste(0);
    }
};

TEST_F(DeckEditing, AddedCardsAreListedInListOrderAndCountedInTheirGroups) {
    for (const char* id :
         {"1004", "1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1004"})
        addCard(id);
    EXPECT_EQ(deck.arrDeck.front(), "1004;\tDrache");
    EXPECT_EQ(deck.arrDeck.size(), 11u);
    EXPECT_EQ(deckRows(), (Rows{"1001;\tAdler", "1002;\tBär"_cp, "1003;\tCirkel", "1004;\tDrache",
                                "1004;\tDrache", "1004;\tDrache", "1005;\tEisenhut", "1006;\tFee",
                                "1007;\tGlut", "1008;\tHalb", "1009;\tIrrläufer"_cp}));
    // A type of 3.5 counts in no group; 17 in none but "Alle".
    EXPECT_EQ(counts(), (Rows{"11", "2", "1", "3", "1", "1", "1"}));

    // Each option shows its group's entries; for the rows the type 3.5 rounds to 4.
    const std::vector<Rows> groupIds = {
        {"1001", "1002", "1003", "1004", "1004", "1004", "1005", "1006", "1007", "1008", "1009"},
        {"1001", "1002"},
        {"1003", "1008"},
        {"1004", "1004", "1004"},
        {"1005"},
        {"1006"},
        {"1007"}};
    for (int group = kKartengruppen - 1; group >= 0; --group) {
        click(deck.optDeck[group]);
        Rows ids;
        for (const std::string& row : deckRows()) ids.push_back(row.substr(0, 4));
        EXPECT_EQ(ids, groupIds[group]) << "group " << group;
        EXPECT_EQ(counts()[0], "11");
    }
}

TEST_F(DeckEditing, AnAddedCardOutsideTheShownGroupIsCountedButNotListed) {
    click(deck.optDeck[1]);
    addCard("1001");
    addCard("1004");
    EXPECT_EQ(deckRows(), Rows{"1001;\tAdler"});
    EXPECT_EQ(counts(), (Rows{"2", "1", "0", "1", "0", "0", "0"}));
    EXPECT_TRUE(deck.optDeck[1].value());
}

TEST_F(DeckEditing, ADoubleClickAddsOrRemovesAndNothingHappensWithoutARow) {
    doubleClick(deck.lstKartenliste, 3);  // 1004
    doubleClick(deck.lstKartenliste, 0);  // 1001
    EXPECT_EQ(deck.arrDeck, (Entries{"1004;\tDrache", "1001;\tAdler"}));
    doubleClick(deck.lstDeck, 1);  // the row of 1004
    EXPECT_EQ(deck.arrDeck, Entries{"1001;\tAdler"});
    EXPECT_EQ(deckRows(), Rows{"1001;\tAdler"});

    select(deck.lstKartenliste, -1);
    click(deck.Command2);
    select(deck.lstDeck, -1);
    click(deck.Command1);
    EXPECT_EQ(deck.arrDeck, Entries{"1001;\tAdler"});
    EXPECT_TRUE(messages.shown().empty());
}

// The row chosen decides the entry: a leader's row removes the leader, any
// other row a plain copy of its card, whatever their order in the deck.
TEST_F(DeckEditing, RemovingTakesTheEntryTheSelectedRowShows) {
    struct Case {
        const char* what;
        Entries before;
        std::string row;
        Entries after;
    };
    const Case cases[] = {
        {"one of three copies",
         {"1004;\tDrache", "1001;\tAdler", "1004;\tDrache"},
         "1004;\tDrache",
         {"1001;\tAdler", "1004;\tDrache"}},
        {"the leader's row", {"1001A; Adler", "1001;\tAdler"}, "1001A;\tAdler", {"1001;\tAdler"}},
        {"a copy of the leader's card",
         {"1001A; Adler", "1001;\tAdler"},
         "1001;\tAdler",
         {"1001A; Adler"}},
        {"the leader behind a copy",
         {"1001;\tAdler", "1001A;\tAdler"},
         "1001A;\tAdler",
         {"1001;\tAdler"}},
        {"a card the catalogue lacks",
         {"9999;\tFremd", "1001;\tAdler"},
         "9999;\t",
         {"1001;\tAdler"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDeck(c.before);
        selectDeckRow(c.row);
        click(deck.Command1);
        EXPECT_EQ(deck.arrDeck, c.after);
        EXPECT_EQ(deck.lstDeck.listIndex(), -1);
    }
}

TEST_F(DeckEditing, RemovingTheLastEntryLeavesTheEmptyDeckWithZeroCountsAndStrength) {
    addCard("1001");
    EXPECT_EQ(deck.lblDeckstaerke.caption(), "300");
    selectDeckRow("1001;\tAdler");
    click(deck.Command1);
    EXPECT_EQ(deck.arrDeck, Entries{""});
    EXPECT_EQ(deck.lstDeck.listCount(), 0);
    EXPECT_EQ(counts(), Rows(7, "0"));
    EXPECT_EQ(deck.lblDeckstaerke.caption(), "0");
}

TEST_F(DeckEditing, ALeaderIsAHeroAndThereIsOnlyOne) {
    setDeck({"1001;\tAdler", "1004;\tDrache", "1002;\tBär"_cp});
    selectDeckRow("1001;\tAdler");
    click(deck.cmdAnfuehrer);
    EXPECT_EQ(deck.arrDeck, (Entries{"1001A; Adler", "1004;\tDrache", "1002;\tBär"_cp}));
    EXPECT_EQ(deckRows(), (Rows{"1001A;\tAdler", "1002;\tBär"_cp, "1004;\tDrache"}));

    // A second hero takes over; the first keeps its name.
    selectDeckRow("1002;\tBär"_cp);
    click(deck.cmdAnfuehrer);
    EXPECT_EQ(deck.arrDeck, (Entries{"1001; Adler", "1004;\tDrache", "1002A; Bär"_cp}));
    EXPECT_EQ(deckRows(), (Rows{"1001;\tAdler", "1002A;\tBär"_cp, "1004;\tDrache"}));

    // The present leader chosen again stays the leader.
    selectDeckRow("1002A;\tBär"_cp);
    click(deck.cmdAnfuehrer);
    EXPECT_EQ(deck.arrDeck, (Entries{"1001; Adler", "1004;\tDrache", "1002A; Bär"_cp}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DeckEditing, TheLeaderCommandRefusesAndChangesNothing) {
    struct Case {
        const char* what;
        std::string row;  // "": no row selected
        std::string shown;
    };
    const std::string notAHero = "Nur Helden können zum Anführer gemacht werden."_cp;
    const Case cases[] = {
        {"no row", "", "Bitte erst eine Karte auswählen."_cp},
        {"a creature", "1004;\tDrache", notAHero},
        {"a type of 1.5", "1008;\tHalb", notAHero},
        {"a row whose card has no entry", "1002;\tBär"_cp, "Fehler: Karte nicht gefunden."},
        // The hero test comes first.
        {"a non-hero row whose card has no entry", "1005;\tEisenhut", notAHero},
    };
    // Rounded, the type would make a hero; compared as a number it does not.
    deck.arrKarten[7] = TestCard("1008", "Halb").set(1, "1.5");
    const Entries entries = {"1001;\tAdler", "1004;\tDrache", "1008;\tHalb"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDeck(entries);
        deck.lstDeck.addItem("1002;\tBär"_cp);
        deck.lstDeck.addItem("1005;\tEisenhut");
        if (!c.row.empty()) selectDeckRow(c.row);
        click(deck.cmdAnfuehrer);
        EXPECT_EQ(messages.onlyPrompt(), c.shown);
        messages.clear();
        EXPECT_EQ(deck.arrDeck, entries);
    }
}

// Entries too short for the leader's rewriting stay as they are.
TEST_F(DeckEditing, EntriesTooShortForTheLeaderCommandLeaveTheDeckUnchanged) {
    struct Case {
        Entries entries;
        std::string row;
    };
    const Case cases[] = {
        {{"123;\t", "1001;\tAdler"}, "123;;\t"},         // the chosen entry
        {{"1001A;", "1002;\tBär"_cp}, "1002;\tBär"_cp},  // a leader before
    };
    for (const Case& c : cases) {
        setDeck(c.entries);
        selectDeckRow(c.row);
        click(deck.cmdAnfuehrer);
        EXPECT_EQ(deck.arrDeck, c.entries);
    }
    EXPECT_TRUE(messages.shown().empty());
}

// An entry whose card the catalogue lacks shows its id and an empty name, in
// its row and in the panel, counts among all entries only and weighs as the
// catalogue's first line.
TEST_F(DeckEditing, AnEntryOfACardTheCatalogueLacks) {
    setDeck({"9999;\tFremd", "1004;\tDrache"});
    EXPECT_EQ(deckRows(), (Rows{"1004;\tDrache", "9999;\t"}));
    EXPECT_EQ(counts(), (Rows{"2", "0", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(deck.lblDeckstaerke.caption(), "273");  // weights 12 and 10
    click(deck.optDeck[3]);
    EXPECT_EQ(deckRows(), Rows{"1004;\tDrache"});
    click(deck.optDeck[0]);

    selectDeckRow("9999;\t");
    EXPECT_EQ(deck.cardPanel.lblNummer.caption(), "9999");
    EXPECT_EQ(deck.cardPanel.lblName.caption(), "");
    click(deck.cmdAnfuehrer);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(deck.arrDeck, (Entries{"9999A; Fremd", "1004;\tDrache"}));
    EXPECT_EQ(deckRows(), (Rows{"1004;\tDrache", "9999A;\t"}));
}

TEST_F(DeckEditing, NeuEmptiesTheDeckAndGivesTheSameIdsOnEveryRun) {
    click(deck.optDeck[3]);
    setDeck({"1001A; Adler", "1004;\tDrache"});
    type(deck.txtName, "Alt");
    type(deck.txtBeschreibung, "Zeile\r\nZeile");
    deck.cboModus.setListIndex(1);
    deck.cboVerwendung.setListIndex(1);
    click(deck.cmdNeu);
    EXPECT_EQ(deck.arrDeck, Entries{""});
    EXPECT_EQ(deck.lstDeck.listCount(), 0);
    EXPECT_EQ(counts(), Rows(7, "0"));
    EXPECT_EQ(deck.lblDeckstaerke.caption(), "0");
    EXPECT_EQ(deck.txtName.text(), "");
    EXPECT_EQ(deck.txtBeschreibung.text(), "");
    EXPECT_EQ(deck.cboModus.text(), "adv");
    EXPECT_EQ(deck.cboVerwendung.text(), "eig");
    EXPECT_TRUE(deck.optDeck[3].value());
    // The first ids of the program's random sequence.
    EXPECT_EQ(deck.txtID.text(), "705547511");
    click(deck.cmdNeu);
    EXPECT_EQ(deck.txtID.text(), "533424019");
    EXPECT_TRUE(messages.shown().empty());
}

// The count beside each option of the deck list counts its group's card types:
// a deck of one card of each type, one after the other.
TEST_F(DeckEditing, EachCountLabelCountsTheTypesOfItsGroup) {
    struct Case {
        const char* type;
        int label;  // 1 to 6: Label26 to Label31; 0: Label25 alone
    };
    const Case cases[] = {
        {"-1", 0}, {"0", 0},  {"1", 1},  {"2", 1},  {"3", 2},  {"4", 2},   {"5", 2},
        {"6", 2},  {"7", 2},  {"8", 2},  {"9", 5},  {"10", 5}, {"11", 4},  {"12", 4},
        {"13", 3}, {"14", 3}, {"15", 6}, {"16", 6}, {"17", 0}, {"3.5", 0},
    };
    std::vector<std::string> catalogue;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        catalogue.push_back(TestCard(std::to_string(2001 + i), "Karte", 1).set(1, cases[i].type));
    deck.unload();
    writeCatalogue("k.txt", catalogue);
    open();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string("type ") + cases[i].type);
        click(deck.cmdNeu);
        addCard(std::to_string(2001 + i));
        Rows expected(7, "0");
        expected[0] = "1";
        if (cases[i].label > 0) expected[static_cast<std::size_t>(cases[i].label)] = "1";
        EXPECT_EQ(counts(), expected);
    }
}

// Rows that the list order takes for equal (ids that differ only in case)
// stand in deck order, after an edit as after choosing the group again.
TEST_F(DeckEditing, RowsEqualInListOrderStandInDeckOrderAfterARemoval) {
    setDeck({"9a99;\t", "9A99;\t", "9a99;\t"});
    EXPECT_EQ(deckRows(), (Rows{"9a99;\t", "9A99;\t", "9a99;\t"}));
    select(deck.lstDeck, 2);
    click(deck.Command1);  // the first entry of the card goes
    EXPECT_EQ(deckRows(), (Rows{"9A99;\t", "9a99;\t"}));
    click(deck.optDeck[3]);
    click(deck.optDeck[0]);
    EXPECT_EQ(deckRows(), (Rows{"9A99;\t", "9a99;\t"}));
}
