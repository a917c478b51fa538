// The column sort: a heading click sorts the catalogue by its field's stored
// text and shows the list again for the selected group.
#include "deck/card_columns.h"
#include "deck/frmDeckDetailInfo.h"
#include "deck_fixture.h"
#include "tools/card.h"
#include "tools/neighbour_exchange_sort.h"
#include "tools/random_cards.h"

using namespace harness;
using deck_test::TestCard;

namespace {

// Records the window's mouse pointer each time it changes.
class PointerLog : public FormsObserver {
  public:
    void formChanged(Form& form, FormProperty property) override {
        if (property == FormProperty::MousePointer) pointers.push_back(form.mousePointer());
    }
    std::vector<MousePointer> pointers;
};

int headingOf(int field) {
    for (int k = 0; k < kCardColumnCount; ++k)
        if (kCardColumns[k].field == field) return k;
    return -1;
}

}  // namespace

class ColumnSort : public DeckTest {
  protected:
    void clickHeading(int field) { click(deck.lblueberschrifft[headingOf(field)]); }
};

TEST_F(ColumnSort, SortsByStoredBytesAscendingAndStable) {
    struct SortCase {
        const char* what;
        int field;
        std::vector<std::pair<std::string, std::string>> cards;  // id, field text
        std::vector<std::string> sorted;                         // ids
    };
    const SortCase cases[] = {
        {"numbers as text",
         6,
         {{"1001", "2"}, {"1002", "10"}, {"1003", "1"}},
         {"1003", "1002", "1001"}},
        {"capitals before small letters",
         4,
         {{"1001", "adler"}, {"1002", "Zwerg"}, {"1003", "Bär"}},
         {"1003", "1002", "1001"}},
        {"umlauts after z",
         4,
         {{"1001", "Ähre"_cp}, {"1002", "zorn"}, {"1003", "Ahorn"}},
         {"1003", "1002", "1001"}},
        {"a beginning before the longer text",
         4,
         {{"1001", "Ab"}, {"1002", "A"}, {"1003", "A b"}},
         {"1002", "1003", "1001"}},
        {"blanks count", 6, {{"1001", "1"}, {"1002", " 2"}}, {"1002", "1001"}},
        {"equal texts keep their order",
         6,
         {{"1003", "5"}, {"1001", "4"}, {"1002", "5"}, {"1004", "4"}},
         {"1001", "1004", "1003", "1002"}},
        {"two cards in descending order", 23, {{"1002", "9"}, {"1001", "8"}}, {"1001", "1002"}},
        {"one card", 23, {{"1001", "9"}}, {"1001"}},
    };
    open();
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        for (const auto& [id, text] : c.cards)
            lines.push_back(TestCard(id, "N").set(c.field, text));
        deck.arrKarten = lines;
        deck.subFuelleKartenliste(0);
        clickHeading(c.field);
        EXPECT_EQ(ids(), c.sorted);
    }
}

TEST_F(ColumnSort, NumbersSortByTheirDigitsAndThePreviousOrderStaysAmongEquals) {
    writeCatalogue("k.txt", {TestCard("1000", "Zeder").set(3, "2"), TestCard("999", "Ahorn"),
                             TestCard("2000", "Birke").set(3, "2"), TestCard("1500", "Eiche")});
    open();
    clickHeading(0);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1000", "1500", "2000", "999\t"}));
    clickHeading(4);  // "Name"
    clickHeading(3);  // "Max": among equal maxima the names stay ascending
    EXPECT_EQ(ids(), (std::vector<std::string>{"999\t", "1500", "2000", "1000"}));
    EXPECT_EQ(deck.fctFindeKarte("1000"), 3);
}

TEST_F(ColumnSort, TheSelectedGroupIsShownInTheNewOrderAndKeptAfterwards) {
    writeCatalogue("k.txt", {TestCard("1001", "Zora", 1), TestCard("1002", "Kreatur", 13),
                             TestCard("1003", "Alrik", 2), TestCard("1004", "Ding", 11)});
    open();
    clickCard("1001");
    click(deck.optKarten[1]);
    clickHeading(4);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1003", "1001"}));
    EXPECT_TRUE(deck.optKarten[1].value());
    EXPECT_EQ(deck.lstKartenliste.listIndex(), -1);
    EXPECT_EQ(deck.cardPanel.lblName.caption(), "Zora");
    click(deck.optKarten[0]);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1003", "1004", "1002", "1001"}));
}

TEST_F(ColumnSort, TheWaitCursorShowsWhileTheSortRuns) {
    writeCatalogue("k.txt", {TestCard("1001", "A")});
    open();
    PointerLog log;
    Application::get().setObserver(&log);
    clickHeading(4);
    Application::get().setObserver(nullptr);
    EXPECT_EQ(log.pointers,
              (std::vector<MousePointer>{MousePointer::Hourglass, MousePointer::Default}));
}

// Mend: lines without the field, empty lines among them, sort as an empty
// text: first, in their previous order.
TEST_F(ColumnSort, LinesWithoutTheFieldSortFirst) {
    writeCatalogue("k.txt", {TestCard("1001", "B"), "1002\tkurz", "", TestCard("1003", "A")});
    open();
    clickHeading(23);
    EXPECT_EQ(deck.arrKarten[0], "1002\tkurz");
    EXPECT_EQ(deck.arrKarten[1], "");
    clickHeading(4);
    EXPECT_EQ(deck.arrKarten, (std::vector<std::string>{"1002\tkurz", "", TestCard("1003", "A"),
                                                        TestCard("1001", "B")}));
}

// The fast sort gives what exchanging neighbours gives, heading after heading,
// on a random catalogue with many equal texts.
TEST_F(ColumnSort, EveryHeadingOrdersAsTheNeighbourExchangeSortDoes) {
    std::vector<std::string> lines;
    for (const demo::Card& card : demo::randomCards(2000, 7)) lines.push_back(demo::cardLine(card));
    open();
    deck.arrKarten = lines;
    for (int k : {5, 1, 3, 13, 0, 6, 4, 2, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(kCardColumns[k].caption);
        click(deck.lblueberschrifft[k]);
        demo::neighbourExchangeSort(lines, kCardColumns[k].field, demo::FieldLookup::OncePerLine);
        ASSERT_EQ(deck.arrKarten, lines);
    }
}

// Each heading sorts by its own field, in the deck builder and in the detail
// view: every field of the 32 cards holds the numbers 10 to 41 in an order of
// its own (card i holds 10 + (i + field + 1) mod 32), so a click sorts the
// cards into an order that no other field gives.
TEST_F(ColumnSort, EachHeadingSortsByItsOwnFieldInBothDeckWindows) {
    struct Heading {
        const char* caption;
        int field;
    };
    const Heading headings[] = {
        {"Nummer", 0},   {"Name", 4},    {"Selten", 2},   {"Max", 3},       {"Geschl.", 5},
        {"Gold", 6},     {"1.Farbe", 8}, {"1.Wert", 9},   {"2.Farbe", 10},  {"2.Wert", 11},
        {"3.Farbe", 12}, {"3.Wert", 13}, {"GF-Wert", 16}, {" SF-Wert", 23},
    };
    constexpr int kCards = 32;
    const auto value = [](int card, int field) {
        return std::to_string(10 + (card + field + 1) % kCards);
    };
    std::vector<std::string> lines;
    for (int card = 0; card < kCards; ++card) {
        TestCard line("10" + value(card, 0), "");
        for (int field = 1; field < 31; ++field) line.set(field, value(card, field));
        lines.push_back(line);
    }
    // The card ids in the order of the field's values.
    const auto sortedBy = [&value](int field) {
        std::vector<std::string> ids(kCards);
        for (int card = 0; card < kCards; ++card)
            ids[static_cast<std::size_t>(std::stoi(value(card, field)) - 10)] =
                "10" + value(card, 0);
        return ids;
    };
    writeCatalogue("k.txt", lines);
    open();
    for (int k = 0; k < kCardColumnCount; ++k) {
        SCOPED_TRACE(headings[k].caption);
        EXPECT_EQ(deck.lblueberschrifft[k].caption(), headings[k].caption);
        click(deck.lblueberschrifft[k]);
        EXPECT_EQ(ids(), sortedBy(headings[k].field));
    }

    for (int card = 0; card < kCards; ++card) addCard("10" + value(card, 0));
    click(deck.cmdDetailInfo);
    frmDeckDetailInfo& view = frmDeckDetailInfo::instance();
    for (int k = 0; k < kCardColumnCount; ++k) {
        SCOPED_TRACE(std::string("detail view: ") + headings[k].caption);
        EXPECT_EQ(view.lblueberschrifft[k].caption(), headings[k].caption);
        click(view.lblueberschrifft[k]);
        std::vector<std::string> shown;
        for (int row = 0; row < view.lstKartenliste.listCount(); ++row)
            shown.push_back(view.lstKartenliste.list(row).substr(0, 4));
        EXPECT_EQ(shown, sortedBy(headings[k].field));
    }
}
