// The catalogue's rows, decoded once when the catalogue is read and kept
// beside its lines: whatever moves or changes the lines, the list shows the
// rows that decoding the lines afresh gives.
#include <algorithm>

#include "deck/card_columns.h"
#include "deck/card_groups.h"
#include "deck/card_row.h"
#include "deck/card_sort.h"
#include "deck/catalogue_lines.h"
#include "deck/frmDeckDetailInfo.h"
#include "deck_fixture.h"
#include "gamedata/card_line.h"
#include "tools/card.h"
#include "tools/random_cards.h"

using namespace harness;
using deck_test::TestCard;

namespace {

// Random cards with lines among them that the list cannot decode, and cards
// whose type is rounded or lies beyond 16 bits.
std::vector<std::string> mixedCatalogue() {
    std::vector<std::string> lines;
    for (const demo::Card& card : demo::randomCards(400, 5)) lines.push_back(demo::cardLine(card));
    const std::vector<std::string> odd = {
        "",
        "1002\t1\t1",
        TestCard("1003", "Typ x").set(1, "x"),
        TestCard("1004", "Typ gross", 13).set(1, "99999"),
        TestCard("1005", "Code x").set(8, "Him"),
        TestCard("1006", "Halb").set(1, "12.5"),
        TestCard("1007", "Kurz").line().substr(0, 40),
        TestCard("1008", "Leer").set(23, ""),
    };
    for (std::size_t i = 0; i < odd.size(); ++i) lines.insert(lines.begin() + 37 * i, odd[i]);
    return lines;
}

// The rows of a group as decoding each line afresh gives them, in line order.
std::vector<std::string> decodedRows(const std::vector<std::string>& lines, int group) {
    std::vector<std::string> rows;
    for (const std::string& line : lines)
        if (const std::optional<CardListRow> row = cardListRow(line))
            if (fctKarteInGruppe(static_cast<int16_t>(group), row->Kartentyp))
                rows.push_back(row->Zeile);
    return rows;
}

// Every decoded part of every line equals what decoding the line afresh gives.
void expectDecodedAfresh(const CatalogueLines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i]);
        const std::optional<CardListRow> fresh = cardListRow(lines[i]);
        const std::optional<CatalogueLines::ListRow> kept = lines.listRow(i);
        ASSERT_EQ(kept.has_value(), fresh.has_value());
        if (fresh) {
            EXPECT_EQ(kept->Zeile, fresh->Zeile);
            EXPECT_EQ(kept->Kartentyp, fresh->Kartentyp);
        }
        EXPECT_EQ(lines.cardType(i), ::cardType(lines[i]));
    }
}

}  // namespace

TEST(CatalogueLines, TheSortMovesEachLinesRowAndTypeWithIt) {
    const std::vector<std::string> original = mixedCatalogue();
    CatalogueLines lines;
    lines = original;
    expectDecodedAfresh(lines);
    std::vector<std::string> sorted = original;
    for (int k : {1, 5, 0, 3, 13, 2, 4, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(kCardColumns[k].caption);
        lines.sortByField(kCardColumns[k].field);
        sortCardLines(sorted, kCardColumns[k].field);
        ASSERT_EQ(lines, sorted);
        expectDecodedAfresh(lines);
    }
}

// A line changed through the catalogue, or added to it, is decoded again
// before its row is read; so is every line once all have been handed out.
TEST(CatalogueLines, ChangedAndAddedLinesAreDecodedAgain) {
    CatalogueLines lines;
    lines = mixedCatalogue();
    lines[3] = TestCard("2001", "Neu", 13);
    lines[0] = TestCard("2002", "Auch neu", 11);
    lines[5] = "nicht zu lesen";
    lines.push_back(TestCard("2003", "Angefuegt", 14));
    lines.emplace_back();
    expectDecodedAfresh(lines);
    EXPECT_EQ(lines.listRow(3)->Kartentyp, 13);
    EXPECT_FALSE(lines.listRow(5).has_value());

    // Every line rewritten one after another, the rows read after each: the
    // rows the old texts left behind do not pile up.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = TestCard(std::to_string(3000 + i), "Umbenannt", static_cast<int>(i % 17));
        ASSERT_EQ(lines.listRow(i)->Zeile, cardListRow(lines[i])->Zeile);
    }
    expectDecodedAfresh(lines);
    // Every line handed out before a read.
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = lines[i].substr(0, 30);
    expectDecodedAfresh(lines);
}

// The sort compares the first eight bytes of two keys at once and the rest
// only when those are equal: it orders as comparing the whole keys does.
TEST(ColumnSortKeys, KeysOrderAsTheirWholeBytes) {
    // Shared beginnings of eight bytes and more, bytes above 127 early and
    // late, NUL bytes, an empty key.
    const std::vector<std::string> keys = {"Schattendrache",
                                           "Schattengeist",
                                           "Schatten",
                                           "Schatte",
                                           "",
                                           "\xE4rger",
                                           "zorn",
                                           "D\xFCster",
                                           "E",
                                           std::string("A\0", 2),
                                           "A",
                                           std::string("A\0B", 3),
                                           "AAAAAAAAB",
                                           "AAAAAAAAA",
                                           "\xFF",
                                           "\x7F",
                                           "Schattendrache",
                                           " Schatten"};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < keys.size(); ++i)
        lines.push_back(std::to_string(1000 + i) + "\t" + keys[i] + "\tx");
    std::vector<std::string> expected = lines;
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return cardField(a, 1) < cardField(b, 1);
    });
    sortCardLines(lines, 1);
    EXPECT_EQ(lines, expected);
}

class CatalogueRows : public DeckTest {
  protected:
    // Clicks each group option and compares the list with the rows decoded afresh.
    void expectEveryGroupDecodedAfresh() {
        for (int group : {3, 1, 2, 4, 5, 6, 0}) {
            SCOPED_TRACE("group " + std::to_string(group));
            click(deck.optKarten[group]);
            ASSERT_EQ(rows(), decodedRows(deck.arrKarten, group));
        }
    }
};

// Heading after heading, the list of every group shows the rows of the lines
// in their new order; the lines it cannot decode stay in the catalogue.
TEST_F(CatalogueRows, AfterEachHeadingClickEveryGroupShowsItsLinesRows) {
    const std::vector<std::string> lines = mixedCatalogue();
    writeCatalogue("k.txt", lines);
    open();
    ASSERT_EQ(deck.arrKarten, lines);
    expectEveryGroupDecodedAfresh();
    for (int k : {4, 1, 0, 13, 5, 2}) {
        SCOPED_TRACE(kCardColumns[k].caption);
        click(deck.optKarten[k % kKartengruppen]);
        click(deck.lblueberschrifft[k]);
        ASSERT_EQ(rows(), decodedRows(deck.arrKarten, k % kKartengruppen));
        expectEveryGroupDecodedAfresh();
    }
    EXPECT_TRUE(std::is_permutation(deck.arrKarten.begin(), deck.arrKarten.end(), lines.begin(),
                                    lines.end()));
}

// A line the catalogue is given anew shows its new row at the next rebuild.
TEST_F(CatalogueRows, ALineChangedInTheCatalogueShowsItsNewRow) {
    writeCatalogue("k.txt", {TestCard("1001", "Adler"), TestCard("1002", "Bär"_cp, 13)});
    open();
    deck.arrKarten[0] = TestCard("1001", "Kranich", 13);
    deck.arrKarten[1] = "1002\tnicht zu lesen";
    click(deck.optKarten[3]);
    EXPECT_EQ(rows(), decodedRows(deck.arrKarten, 3));
    EXPECT_EQ(ids(), std::vector<std::string>{"1001"});
    click(deck.lblueberschrifft[1]);
    EXPECT_EQ(rows(), decodedRows(deck.arrKarten, 3));
}

// Mend: a row kept the room of its whole card line, three times its text.
TEST_F(CatalogueRows, ARowHoldsNoMoreRoomThanItsText) {
    const std::string longText(2000, 'x');
    writeCatalogue("k.txt",
                   {TestCard("1001", "Held").set(7, longText).set(18, longText).set(24, longText)});
    open();
    const auto expectTight = [](const ListBox& list) {
        ASSERT_EQ(list.listCount(), 1);
        const std::string_view row = list.rows().row(0).text;
        EXPECT_LT(list.rows().textRoom(), 2 * row.size()) << list.name();
    };
    expectTight(deck.lstKartenliste);
    click(deck.lblueberschrifft[1]);
    expectTight(deck.lstKartenliste);
    addCard("1001");
    click(deck.cmdDetailInfo);
    expectTight(frmDeckDetailInfo::instance().lstKartenliste);
}
