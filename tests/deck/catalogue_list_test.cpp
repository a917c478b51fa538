// The catalogue list: one row per card line that can be decoded, in catalogue
// order, filtered by the group options.
#include <algorithm>

#include "deck_fixture.h"

using namespace harness;
using deck_test::TestCard;

namespace {

// One card of every type from 0 to 17, numbered 1000 + type.
std::vector<std::string> cardsOfEveryType() {
    std::vector<std::string> cards;
    for (int type = 17; type >= 0; --type)
        cards.push_back(TestCard(std::to_string(1000 + type), "Typ", type));
    return cards;
}

std::vector<std::string> idsOfTypes(std::vector<int> types) {
    std::vector<std::string> result;
    for (int type : types) result.push_back(std::to_string(1000 + type));
    std::sort(result.rbegin(), result.rend());  // the catalogue runs from type 17 down
    return result;
}

}  // namespace

class CatalogueList : public DeckTest {};

TEST_F(CatalogueList, EachGroupOptionListsItsTypesInCatalogueOrder) {
    writeCatalogue("k.txt", cardsOfEveryType());
    open();
    EXPECT_TRUE(deck.optKarten[0].value());
    const std::vector<std::string> all = ids();
    EXPECT_EQ(all.size(), 18u);
    const std::pair<int, std::vector<int>> groups[] = {
        {1, {1, 2}},  {2, {3, 4, 5, 6, 7, 8}}, {3, {13, 14}}, {4, {11, 12}},
        {5, {9, 10}}, {6, {15, 16}},
    };
    for (const auto& [group, types] : groups) {
        click(deck.optKarten[group]);
        EXPECT_EQ(ids(), idsOfTypes(types)) << "group " << group;
        EXPECT_EQ(deck.lstKartenliste.listIndex(), -1);
    }
    click(deck.optKarten[0]);
    EXPECT_EQ(ids(), all);
}

// Mend: a line the list cannot decode is left out of the list, while the
// catalogue keeps it; the window loads whole and quietly.
TEST_F(CatalogueList, LinesThatCannotBeDecodedAreLeftOutAndKept) {
    const std::vector<std::string> lines = {
        TestCard("1001", "Gut"),
        "",
        "1002\t1\t1",
        TestCard("1003", "Typ x").set(1, "x"),
        TestCard("1004", "Typ gross").set(1, "99999"),
        TestCard("1005", "Code x").set(8, "Him"),
        TestCard("1006", "Auch gut", 13),
    };
    writeCatalogue("k.txt", lines);
    open();
    EXPECT_TRUE(deck.isVisible());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(deck.arrKarten, lines);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1001", "1006"}));
    click(deck.optKarten[3]);
    EXPECT_EQ(ids(), std::vector<std::string>{"1006"});
}

TEST_F(CatalogueList, ARebuildDropsTheSelectionAndThePanelKeepsItsCard) {
    writeCatalogue("k.txt", {TestCard("1001", "Adler"), TestCard("1002", "Bär", 13)});
    open();
    clickCard("1002");
    EXPECT_EQ(deck.lstKartenliste.listIndex(), 1);
    click(deck.optKarten[0]);
    EXPECT_EQ(deck.lstKartenliste.listIndex(), -1);
    EXPECT_EQ(deck.cardPanel.lblNummer.caption(), "1002");
}
