// The rows of a list kept in blocks, checked against a plain vector through
// inserts, removals and reads in every order, over lists of many blocks.
#include "platform/forms/item_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using platform::ItemList;

namespace {

// Reads every row in the order given and compares it with the vector.
void expectRowsInOrder(const ItemList& list, const std::vector<std::string>& expected,
                       const std::vector<int>& order, const char* what) {
    // ASSERT stops at a wrong count, before any row index beyond the list's end is read.
    ASSERT_EQ(list.count(), static_cast<int>(expected.size())) << what;
    for (const int index : order)
        ASSERT_EQ(list.row(index).text, expected[index]) << what << ", row " << index;
}

void expectSameRows(const ItemList& list, const std::vector<std::string>& expected,
                    std::mt19937& random) {
    const int n = static_cast<int>(expected.size());
    std::vector<int> forward(n), backward(n), strided, shuffled(n);
    for (int i = 0; i < n; ++i) forward[i] = i, backward[i] = n - 1 - i;
    // The strides start at 0 to 6 and step by 7, which visits every index once in jumps across
    // blocks. For n = 10 this gives 0, 7, 1, 8, 2, 9, 3, 4, 5, 6.
    for (int start = 0; start < 7 && start < n; ++start)
        for (int i = start; i < n; i += 7) strided.push_back(i);
    shuffled = forward;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    expectRowsInOrder(list, expected, forward, "forward");
    expectRowsInOrder(list, expected, backward, "backward");
    expectRowsInOrder(list, expected, strided, "strided");
    expectRowsInOrder(list, expected, shuffled, "shuffled");
    // The first and the last row of a text, as a search of the vector finds them.
    std::vector<std::string> wanted = {"keine Zeile"};
    // "keine Zeile" is never a row's text and must give -1. The three texts drawn from the rows
    // test matches, which may repeat.
    for (int i = 0; i < 3 && n > 0; ++i) wanted.push_back(expected[random() % n]);
    for (const std::string& text : wanted) {
        const auto first = std::find(expected.begin(), expected.end(), text);
        const auto last = std::find(expected.rbegin(), expected.rend(), text);
        const auto matches = [&](const ItemList::RowView& row) { return row.text == text; };
        EXPECT_EQ(list.findFirst(matches), first == expected.end() ? -1 : first - expected.begin())
            << text;
        // A reverse iterator at forward index i sits i+1 from rend, hence the minus 1. For a last
        // match at index 4, rend - last is 5, giving 4.
        EXPECT_EQ(list.findLast(matches), last == expected.rend() ? -1 : expected.rend() - last - 1)
            << text;
    }
}

}  // namespace

TEST(ItemList, RowsReadInAnyOrderAfterEveryKindOfChange) {
    // A fixed seed makes every position and order repeat from run to run.
    std::mt19937 random(7);
    ItemList list;
    std::vector<std::string> expected;
    int made = 0;
    // The counter makes every text unique, so in this test findFirst and findLast agree.
    auto next = [&] { return "Zeile " + std::to_string(made++); };

    // Appends, inserts in the middle and at the front, until blocks split.
    for (int i = 0; i < 1500; ++i) {
        // Every third step appends. The others draw a position from 0 to size inclusive, so fronts
        // and ends are hit too.
        const int at = i % 3 == 0 ? static_cast<int>(expected.size())
                                  : static_cast<int>(random() % (expected.size() + 1));
        const std::string text = next();
        list.insertAt(at, text);
        expected.insert(expected.begin() + at, text);
        if (i % 250 == 0) {
            ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));

    // Removals empty some blocks entirely.
    for (int i = 0; i < 600; ++i) {
        // The first 300 removals take the front row. The rest remove at random, leaving 900 of the
        // 1500 rows.
        const int at = i < 300 ? 0 : static_cast<int>(random() % expected.size());
        list.removeAt(at);
        expected.erase(expected.begin() + at);
        if (i % 100 == 0) {
            ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));

    // A row changed through a reference, then the whole list replaced.
    list.setText(400, expected[400] = "neu");
    ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));
    std::vector<ItemList::Row> rows;
    expected.clear();
    for (int i = 0; i < 1000; ++i) {
        expected.push_back(next());
        // Each row's data is its index, which row(999).data checks below.
        rows.push_back({expected.back(), i});
    }
    list.assign(std::move(rows));
    ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));
    EXPECT_EQ(list.row(999).data, 999);

    list.clear();
    expected.clear();
    // Inserting at 0 into a cleared list checks that the emptied list still accepts rows.
    list.insertAt(0, "allein");
    expected.push_back("allein");
    ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));
}

// Rows rewritten again and again, longer and shorter (the story commits
// rewrite a section's row at every key), also with the text of another row
// of the same list, and rows removed and inserted between, read back as
// written.
TEST(ItemList, RowsRewrittenAgainAndAgainReadBackAsWritten) {
    // This list starts with 600 rows, and the fourth case keeps that count constant.
    std::mt19937 random(5);
    ItemList list;
    std::vector<std::string> expected;
    for (int i = 0; i < 600; ++i) {
        expected.push_back("Abschnitt " + std::to_string(i));
        list.insertAt(i, expected.back());
    }
    for (int round = 0; round < 20000; ++round) {
        const int at = static_cast<int>(random() % expected.size());
        const int other = static_cast<int>(random() % expected.size());
        switch (round % 4) {
            case 0:
                // Case 0 runs only when round is a multiple of 4, so it adds 0, 4, ..., 36 x's.
                // Adding 0 leaves the text unchanged.
                expected[at] += std::string(round % 40, 'x');
                list.setText(at, expected[at]);
                break;
            case 1:
                // Halving shortens, e.g. "Abschnitt 12" (12 characters) becomes "Abschn".
                expected[at].resize(expected[at].size() / 2);
                list.setText(at, expected[at]);
                break;
            case 2:
                // Copying another row's text creates duplicates, so findFirst and findLast come to
                // differ.
                list.setText(at, list.row(other).text);
                expected[at] = expected[other];
                break;
            default:
                list.removeAt(at);
                expected.erase(expected.begin() + at);
                // Both positions were drawn from 600 rows. After the removal, other is at most
                // 599, which is still a valid insert position (an append).
                list.insertAt(other, "neu " + std::to_string(round));
                expected.insert(expected.begin() + other, "neu " + std::to_string(round));
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectSameRows(list, expected, random));
}

// Copies hold their rows in one store; a change to one, in any block, leaves
// the others' rows as they were.
TEST(ItemList, CopiesShareTheirRowsUntilOneOfThemChanges) {
    std::vector<ItemList::Row> made;
    std::vector<std::string> original;
    for (int i = 0; i < 1000; ++i) {
        original.push_back("Karte " + std::to_string(1000 + i));
        made.push_back({original.back(), 1000 + i});
    }
    ItemList store;
    // The texts run "Karte 1000" to "Karte 1999", with data 1000 to 1999.
    store.assign(std::move(made));

    struct Change {
        const char* what;
        std::function<void(ItemList&)> change;
        std::function<void(std::vector<std::string>&)> expected;
    };
    const Change changes[] = {
        {"insert in the first block", [](ItemList& l) { l.insertAt(3, "neu"); },
         [](auto& rows) { rows.insert(rows.begin() + 3, "neu"); }},
        {"sorted insert", [](ItemList& l) { l.insertSorted("Karte 1500a"); },
         [](auto& rows) { rows.insert(rows.begin() + 501, "Karte 1500a"); }},
        {"append", [](ItemList& l) { l.insertAt(1000, "zuletzt"); },
         [](auto& rows) { rows.push_back("zuletzt"); }},
        {"remove in the middle", [](ItemList& l) { l.removeAt(640); },
         [](auto& rows) { rows.erase(rows.begin() + 640); }},
        {"a row's text", [](ItemList& l) { l.setText(999, "anders"); },
         [](auto& rows) { rows[999] = "anders"; }},
        {"clear", [](ItemList& l) { l.clear(); }, [](auto& rows) { rows.clear(); }},
        {"assign",
         [](ItemList& l) {
             l.assign({{"eins", 1}});
         },
         [](auto& rows) { rows = {"eins"}; }},
    };
    std::mt19937 random(11);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // other is copied but never changed, and must still share rows with store after changed
        // has changed.
        const ItemList other = store;
        ItemList changed = store;
        EXPECT_TRUE(changed.sharesRowsWith(store));
        // Fresh copies report the same revision as their source. After the change, only changed
        // differs.
        EXPECT_EQ(changed.revision(), store.revision());
        c.change(changed);
        std::vector<std::string> expected = original;
        c.expected(expected);
        ASSERT_NO_FATAL_FAILURE(expectSameRows(changed, expected, random));
        ASSERT_NO_FATAL_FAILURE(expectSameRows(other, original, random));
        ASSERT_NO_FATAL_FAILURE(expectSameRows(store, original, random));
        EXPECT_NE(changed.revision(), store.revision());
        EXPECT_TRUE(other.sharesRowsWith(store));
    }
    ItemList withData = store;
    withData.setData(10, 7);
    EXPECT_EQ(withData.row(10).data, 7);
    // Row 10's data was 1000 + 10, and the change on the copy must not reach store.
    EXPECT_EQ(store.row(10).data, 1010);
}
