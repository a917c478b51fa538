// The sort of the long lists gives what adding the rows one by one to a
// sorted list gives: a stable sort in the list order.
#include "common/sorted_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/collation.h"

namespace {

// Rows of few letters, many of them equal or equal for their first twenty
// characters, with accents and letters written out as two ("ß", "æ").
std::vector<ListRow> randomRows(std::mt19937& random, int count) {
    const std::string letters = "aAsS\xDF\xE4\xE6 1";
    const std::string prefixes[] = {"", "Abschnitt 1000; Der Weg f\xFChrt weiter ", "ss", "\xDF"};
    std::vector<ListRow> rows;
    for (int i = 0; i < count; ++i) {
        std::string text = prefixes[random() % 4];
        for (std::size_t length = random() % 4; length > 0; --length)
            text += letters[random() % letters.size()];
        rows.push_back({text, i});
    }
    return rows;
}

}  // namespace

TEST(SortedRows, SortInListOrderIsAStableSortInTheListOrder) {
    std::mt19937 random(17);
    for (const int count : {0, 1, 2, 50, 3000}) {
        std::vector<ListRow> rows = randomRows(random, count);
        std::vector<ListRow> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return platform::compareListText(a.text, b.text) < 0;
        });
        sortInListOrder(rows);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].text, expected[i].text) << count << " rows, row " << i;
            ASSERT_EQ(rows[i].data, expected[i].data) << count << " rows, row " << i;
        }
    }
}
