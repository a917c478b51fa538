// The row of a card in the catalogue list, decoded from its card line, and the
// card groups.
#include "deck/card_row.h"

#include <gtest/gtest.h>

#include <optional>

#include "deck/card_groups.h"
#include "deck_fixture.h"
#include "platform/encoding.h"
#include "platform/text.h"

using deck_test::joined;
using deck_test::TestCard;
using platform::operator""_cp;

namespace {

const std::string kName20 = "Held                ";

// The columns of the row of TestCard("1001", "Held") with every code at 1.
std::vector<std::string> baseColumns() {
    return {"1001", kName20, "A1",  "Einmal.", "Weibl.", "0",   "Him",
            "f9",   "Him",   "f11", "Him",     "f13",    "f16", "f23"};
}

std::string rowOf(const TestCard& card) {
    const std::optional<CardListRow> row = cardListRow(card.line());
    return row ? row->Zeile : "<none>";
}

// One code field stored so, and the text its column shows (columns counted
// from 0 in a row of fourteen).
struct CodeCase {
    int field;
    const char* stored;
    int column;
    const char* shown;
};

const CodeCase kCodeCases[] = {
    // rarity
    {2, "1", 2, "A1"},
    {2, "2", 2, "A2"},
    {2, "3", 2, "A3"},
    {2, "4", 2, "B1"},
    {2, "5", 2, "B2"},
    {2, "6", 2, "C1"},
    {2, "7", 2, "C2"},
    {2, "8", 2, "C3"},
    {2, "9", 2, "0"},
    {2, "0", 2, "0"},
    {2, "-1", 2, "0"},
    {2, " 03 ", 2, "A3"},
    {2, "1.5", 2, "0"},
    {2, "2.0", 2, "A2"},
    // maximum
    {3, "1", 3, "Einmal."},
    {3, "001", 3, "Einmal."},
    {3, "0", 3, "belieb."},
    {3, "2", 3, "belieb."},
    {3, "8", 3, "belieb."},
    // kind
    {5, "1", 4, "Weibl."},
    {5, "2", 4, "Männl."},
    {5, "3", 4, "Riffb."},
    {5, "4", 4, "Drache"},
    {5, "5", 4, "Dämon"},
    {5, "6", 4, "Naturg."},
    {5, "7", 4, "Insekt"},
    {5, "8", 4, "Landt."},
    {5, "9", 4, "Meer."},
    {5, "10", 4, "Dunkel."},
    {5, "11", 4, "non"},
    {5, "12", 4, "Riffb."},
    {5, "13", 4, "Weibl."},
    {5, "14", 4, "Männl."},
    {5, "15", 4, "Pflanze"},
    {5, "16", 4, "Drache"},
    {5, "17", 4, "Styg."},
    {5, "18", 4, "Wald."},
    {5, "19", 4, "Seedr."},
    {5, "20", 4, "Dunkel."},
    {5, "0", 4, "non"},
    {5, "21", 4, "non"},
    {5, "-3", 4, "non"},
    // first colour: the major colours only
    {8, "1", 6, "Him"},
    {8, "2", 6, "Erd"},
    {8, "3", 6, "Was"},
    {8, "4", 6, "Elm"},
    {8, "5", 6, "Roh"},
    {8, "6", 6, "Sty"},
    // second colour
    {10, "2", 8, "Erd"},
    {10, "6", 8, "Sty"},
    {10, "7", 8, "him"},
    {10, "8", 8, "erd"},
    {10, "9", 8, "was"},
    {10, "10", 8, "elm"},
    {10, "11", 8, "roh"},
    {10, "12", 8, "sty"},
    // third colour: "non" outside the table
    {12, "3", 10, "Was"},
    {12, "7", 10, "him"},
    {12, "12", 10, "sty"},
    {12, "0", 10, "non"},
    {12, "13", 10, "non"},
    {12, "-1", 10, "non"},
    {12, "2.5", 10, "non"},
};

// Whole rows: the colour columns that are left out, the name column, lines
// that cannot be decoded (no row).
struct RowCase {
    const char* what;
    std::vector<std::pair<int, std::string>> fields;
    std::string row;  // "<none>": no row
};

std::string baseWith(std::vector<std::pair<int, std::string>> columns, std::vector<int> dropped) {
    std::vector<std::string> row = baseColumns();
    for (auto& [column, text] : columns) row[column] = text;
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) row.erase(row.begin() + *it);
    return joined(row);
}

const std::vector<RowCase>& rowCases() {
    static const std::vector<RowCase> cases = {
        {"every code at 1", {}, joined(baseColumns())},
        {"first colour 0 is left out", {{8, "0"}}, baseWith({}, {6})},
        {"first colour 7 is left out", {{8, "7"}}, baseWith({}, {6})},
        {"second colour 13 is left out", {{10, "13"}}, baseWith({}, {8})},
        {"second colour 0 is left out", {{10, "0"}}, baseWith({}, {8})},
        {"both colours left out", {{8, "0"}, {10, "0"}}, baseWith({}, {6, 8})},
        {"first 0, second 7", {{8, "0"}, {10, "7"}}, baseWith({{8, "him"}}, {6})},
        {"a name of 19 characters",
         {{4, "Abcdefghijklmnopqrs"}},
         baseWith({{1, "Abcdefghijklmnopqrs "}}, {})},
        {"a name of 20 characters",
         {{4, "Abcdefghijklmnopqrst"}},
         baseWith({{1, "Abcdefghijklmnopqrst"}}, {})},
        {"a name of 25 characters",
         {{4, "Abcdefghijklmnopqrstuvwxy"}},
         baseWith({{1, "Abcdefghijklmnopqrst"}}, {})},
        {"an empty name", {{4, ""}}, baseWith({{1, std::string(20, ' ')}}, {})},
        {"umlauts count one each",
         {{4, "Größe"_cp}},
         baseWith({{1, "Größe"_cp + std::string(15, ' ')}}, {})},
        {"the number as stored", {{0, "999x"}}, baseWith({{0, "999x"}}, {})},
        {"a type that is no number", {{1, "Held"}}, "<none>"},
        {"an empty type", {{1, ""}}, "<none>"},
        {"a type above 16 bits", {{1, "32768"}}, "<none>"},
        {"a type below 16 bits", {{1, "-32769"}}, "<none>"},
        {"a type beyond any number", {{1, "1E999"}}, "<none>"},
        {"a rarity that is no number", {{2, "A1"}}, "<none>"},
        {"an empty maximum", {{3, ""}}, "<none>"},
        {"a kind that is no number", {{5, "w"}}, "<none>"},
        {"a first colour that is no number", {{8, "Him"}}, "<none>"},
        {"an empty third colour", {{12, ""}}, "<none>"},
        {"a code beyond any number", {{3, "1E999"}}, "<none>"},
    };
    return cases;
}

}  // namespace

TEST(CardRow, EveryCodeShowsItsTableTextOrItsFallback) {
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " = \"" + c.stored + "\"");
        TestCard card("1001", "Held");
        card.set(c.field, c.stored);
        std::vector<std::string> expected = baseColumns();
        expected[c.column] = platform::utf8ToCp1252(c.shown);
        EXPECT_EQ(rowOf(card), joined(expected));
    }
}

TEST(CardRow, ColumnsNamesAndUndecodableLines) {
    for (const RowCase& c : rowCases()) {
        SCOPED_TRACE(c.what);
        TestCard card("1001", "Held");
        for (const auto& [field, text] : c.fields) card.set(field, text);
        EXPECT_EQ(rowOf(card), c.row);
    }
}

TEST(CardRow, LinesTooShortForTheRowHaveNone) {
    const std::string full = TestCard("1001", "Held").line();
    // Fields 0 to 23 are what the row reads: a line that ends with field 23 has a row.
    std::string upToSf = full.substr(0, full.find("\tf24"));
    EXPECT_TRUE(cardListRow(upToSf).has_value());
    const std::string upToField22 = full.substr(0, full.find("\tf23"));
    for (const std::string& line : {std::string(), std::string("1001"), upToField22})
        EXPECT_FALSE(cardListRow(line).has_value()) << line;
}

TEST(CardRow, TheTypeIsRoundedHalfToEvenWithinSixteenBits) {
    const std::pair<const char*, int16_t> cases[] = {
        {"1", 1}, {" 2.5 ", 2}, {"3.5", 4}, {"007", 7}, {"-32768", -32768}, {"32767.4", 32767}};
    for (const auto& [stored, type] : cases) {
        const std::optional<CardListRow> row =
            cardListRow(TestCard("1001", "Held").set(1, stored).line());
        ASSERT_TRUE(row.has_value()) << stored;
        EXPECT_EQ(row->Kartentyp, type) << stored;
    }
}

TEST(CardGroups, EachGroupHoldsTheTypesOfItsRow) {
    struct GroupCase {
        int16_t group;
        std::vector<int16_t> types;  // every type from -1 to 18 not named here is out
    };
    const GroupCase cases[] = {
        {1, {1, 2}},  {2, {3, 4, 5, 6, 7, 8}}, {3, {13, 14}}, {4, {11, 12}},
        {5, {9, 10}}, {6, {15, 16}},           {7, {}},       {-1, {}},
    };
    for (const GroupCase& c : cases)
        for (int16_t type = -1; type <= 18; ++type) {
            const bool in = std::find(c.types.begin(), c.types.end(), type) != c.types.end();
            EXPECT_EQ(fctKarteInGruppe(c.group, type), in)
                << "group " << c.group << ", type " << type;
        }
    for (int16_t type : {-32768, -1, 0, 1, 17, 32767}) EXPECT_TRUE(fctKarteInGruppe(0, type));
    EXPECT_EQ(std::string(kKartengruppeCaptions[2]), "D&&DN");
}

// The detail view shows every card of a deck: where the catalogue list leaves
// a line out, its row shows an empty column for each field it lacks and each
// code that is no number, so the other columns keep their places.
TEST(CardRow, TheRowWithBlanksShowsEveryLine) {
    struct BlankCase {
        const char* what;
        std::string line;
        std::vector<std::string> columns;
    };
    std::vector<std::string> noCodes = baseColumns();
    for (int column : {2, 3, 4, 6, 8, 10}) noCodes[column] = "";
    const std::string empty20(20, ' ');
    const BlankCase cases[] = {
        {"a line of five fields",
         "1001\t1\t1\t1\tKurz",
         {"1001", "Kurz                ", "A1", "Einmal.", "", "", "", "", "", "", "", "", "", ""}},
        {"codes that are no number",
         TestCard("1001", "Held")
             .set(2, "x")
             .set(3, "")
             .set(5, "?")
             .set(8, "a")
             .set(10, " ")
             .set(12, "-"),
         noCodes},
        {"an empty line", "", {"", empty20, "", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const BlankCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(cardListRow(c.line).has_value());
        EXPECT_EQ(cardListRowOrBlanks(c.line), joined(c.columns));
    }
    // A line the catalogue list shows gets the same row, left-out colours included.
    for (const TestCard& card : {TestCard("1001", "Held"), TestCard("1002", "Ohne").set(8, "0")})
        EXPECT_EQ(cardListRowOrBlanks(card.line()), rowOf(card));
}
