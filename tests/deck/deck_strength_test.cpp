// The deck strength the deck builder shows: the average weight of the entries
// by card type and maximum number of copies, in double arithmetic.
#include "deck_fixture.h"

using namespace harness;
using deck_test::TestCard;

namespace {

// Cards by the type and maximum they are weighed by.
TestCard weighed(std::string_view id, std::string_view type, std::string_view max) {
    return TestCard(id, "Karte " + std::string(id)).set(1, type).set(3, max);
}

}  // namespace

class DeckStrength : public DeckTest {
  protected:
    DeckStrength() {
        // The first line, a hero with maximum 1, weighs 12.
        writeCatalogue(
            "k.txt",
            {weighed("1001", "1", "1"), weighed("1002", "17", "1"), weighed("1003", "13", "0"),
             weighed("1004", "3", "1"), weighed("1005", "11", "1"), weighed("1006", "16", "8"),
             weighed("1007", "0", "2"), weighed("1008", "-5", "3"), weighed("1009", "16", "7"),
             weighed("1010", "13", "6"), weighed("1011", "1", "9"), weighed("1012", "1", "2.5"),
             weighed("1013", "x", "1"), weighed("1014", "9", "y"), weighed("1015", "1", "40000"),
             weighed("1016", "1E999", "1")});
        open();
    }

    std::string strengthOf(const std::vector<std::string>& ids) {
        deck.arrDeck.clear();
        for (const std::string& id : ids) deck.arrDeck.push_back(id + ";\tKarte");
        deck.subFuelleDeckliste(0);
        return deck.lblDeckstaerke.caption();
    }
};

TEST_F(DeckStrength, TheStrengthIsTheScaledAverageWeightFlooredTimesThree) {
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        const char* strength;
    };
    const Case cases[] = {
        {"a hero with maximum 1: 12 gives exactly 100", {"1001"}, "300"},
        {"type 17 weighs 1.0", {"1002"}, "24"},
        {"maximum 0 weighs 1.0", {"1003"}, "24"},
        {"maximum 9 weighs 1.0", {"1011"}, "24"},
        {"average 10: 83.33333333333334", {"1004"}, "249"},
        {"average 7.5: 62.50000000000001", {"1005"}, "186"},
        {"average 6.5: 54.16666666666667", {"1001", "1006"}, "162"},
        {"type 0 weighs as a hero", {"1007"}, "273"},
        {"a negative type weighs as a hero", {"1008"}, "249"},
        {"a maximum of 2.5 rounds to 2", {"1012"}, "273"},
        {"a type that is no number weighs 1.0", {"1013"}, "24"},
        {"a maximum that is no number weighs 1.0", {"1014"}, "24"},
        {"a maximum beyond 16 bits weighs 1.0", {"1015"}, "24"},
        {"a type beyond any number weighs 1.0", {"1016"}, "24"},
        {"a card the catalogue lacks weighs as the first line", {"9999", "1004"}, "273"},
        // The sum in deck order: 1.2 first gives 9.6 and 60, last 9.599999999999998 and 57.
        {"the lighter card first", {"1009", "1010", "1010", "1010"}, "60"},
        {"the lighter card last", {"1010", "1010", "1010", "1009"}, "57"},
    };
    for (const Case& c : cases) EXPECT_EQ(strengthOf(c.ids), c.strength) << c.what;
}

TEST_F(DeckStrength, TheLeaderWeighsLikeAnyEntry) {
    deck.arrDeck = {"1005;\tKarte", "1001A; Karte"};
    deck.subFuelleDeckliste(0);
    EXPECT_EQ(deck.lblDeckstaerke.caption(), "243");  // average 9.75
    EXPECT_EQ(deck.fctDeckstaerke(), 243);
}

// The fields the strength reads, from the entry's card or the first line.
TEST_F(DeckStrength, TheTypeAndMaximumOfAnEntrysCard) {
    struct Case {
        const char* entry;
        std::optional<int16_t> type, max;
    };
    const Case cases[] = {
        {"1012;\tKarte", 1, 2},    {"1008", -5, 3},
        {"9999;\tFremd", 1, 1},    {"1013A; Karte", std::nullopt, 1},
        {"1014", 9, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deck.fctReturnArrayKategorie(c.entry), c.type) << c.entry;
        EXPECT_EQ(deck.fctReturnArrayMaxAnzahl(c.entry), c.max) << c.entry;
    }
}

// Every cell of the weight table: a deck of one card of a row's type and a
// maximum gives the strength of that cell's weight. Each row is tried with its
// first type at odd maxima and its last at even ones, so the rows' bounds show.
TEST_F(DeckStrength, EveryCellOfTheWeightTableGivesItsStrength) {
    struct Row {
        const char* group;
        std::array<const char*, 2> types;
        std::array<int, 8> strengths;  // by maximum 1 to 8
    };
    const Row rows[] = {
        {"2 or less", {"-3", "2"}, {300, 273, 249, 174, 150, 123, 111, 99}},
        {"3 to 8", {"3", "8"}, {249, 210, 174, 150, 123, 99, 75, 48}},
        {"9, 10", {"9", "10"}, {225, 198, 174, 150, 123, 75, 60, 48}},
        {"11, 12", {"11", "12"}, {186, 150, 123, 99, 78, 48, 42, 36}},
        {"13, 14", {"13", "14"}, {249, 198, 162, 123, 99, 69, 60, 48}},
        {"15, 16", {"15", "16"}, {99, 81, 69, 60, 48, 33, 30, 24}},
    };
    // Weight 1.0, strength 24: a type beyond the rows, a maximum beyond 1 to 8.
    const std::pair<const char*, const char*> defaults[] = {
        {"17", "1"}, {"1", "0"}, {"1", "9"}, {"15", "-1"}};
    struct Case {
        std::string type, max, strength;
    };
    std::vector<Case> cases;
    for (const Row& row : rows)
        for (int max = 1; max <= 8; ++max)
            cases.push_back({row.types[static_cast<std::size_t>(1 - max % 2)], std::to_string(max),
                             std::to_string(row.strengths[static_cast<std::size_t>(max - 1)])});
    for (const auto& [type, max] : defaults) cases.push_back({type, max, "24"});

    std::vector<std::string> catalogue;
    for (std::size_t i = 0; i < cases.size(); ++i)
        catalogue.push_back(weighed(std::to_string(2001 + i), cases[i].type, cases[i].max));
    deck.unload();
    writeCatalogue("k.txt", catalogue);
    open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("type " + cases[i].type + ", maximum " + cases[i].max);
        click(deck.cmdNeu);
        addCard(std::to_string(2001 + i));
        EXPECT_EQ(deck.lblDeckstaerke.caption(), cases[i].strength);
    }
}
