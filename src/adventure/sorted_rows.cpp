/*
 * Answers three row searches from maps of key to row index instead of walking the rows. keyOf
 * reduces each row to its key. findRow keeps sixteen such maps in static slots and reuses the one
 * made for the same revision of rows and the same kind of search. When none fits, it rebuilds the
 * least recently used slot from the rows.
 */
#include "adventure/sorted_rows.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/collation.h"

using platform::ItemList;

void sortInListOrder(std::vector<ListRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
        return platform::compareListText(a.text, b.text) < 0;
    });
}

namespace {

enum class Search { FirstByKey, LastByText, LastByData };

constexpr std::size_t kKeyLength = 4;

// FirstByKey keeps at most four characters, so the text "12" has the key "12" while "123 Wald" has
// "123 ". LastByData takes the raw bytes of the data field.
std::string keyOf(const ListRow& row, Search search) {
    switch (search) {
        case Search::FirstByKey:
            return row.text.substr(0, kKeyLength);
        case Search::LastByText:
            return row.text;
        case Search::LastByData:
            break;
    }
    return std::string(reinterpret_cast<const char*>(&row.data), sizeof row.data);
}

// Where the rows of each key stand in one state of a list's rows. A revision
// names one state of rows for good, whichever list holds it.
struct RowIndex {
    std::uint64_t revision = 0;
    Search search = Search::FirstByKey;
    bool made = false;
    std::uint64_t lastUsed = 0;
    std::unordered_map<std::string, int> rowOfKey;

    void make(const ItemList& rows, Search kind) {
        revision = rows.revision();
        search = kind;
        made = true;
        rowOfKey.clear();
        for (int index = 0; index < rows.count(); ++index) {
            std::string key = keyOf(rows.row(index), kind);
            // A first-by-key map keeps the earliest row of each key and the other maps keep the
            // latest. For texts "A", "B", "A" in rows 0 to 2, FirstByKey maps "A" to 0 and
            // LastByText maps it to 2.
            if (kind == Search::FirstByKey)
                rowOfKey.try_emplace(std::move(key), index);
            else
                rowOfKey.insert_or_assign(std::move(key), index);
        }
    }
};

// The indexes of the lists searched last: the section list, the link lists
// and the reward lists.
int findRow(const ItemList& rows, Search search, const std::string& key) {
    static std::array<RowIndex, 16> indexes;
    static std::uint64_t uses = 0;
    RowIndex* index = nullptr;
    for (RowIndex& candidate : indexes)
        if (candidate.made && candidate.revision == rows.revision() && candidate.search == search)
            index = &candidate;
    if (index == nullptr) {
        // With no fitting slot, the one with the smallest lastUsed is rebuilt, which is a slot
        // never used (0) while any remain.
        index = &*std::min_element(
            indexes.begin(), indexes.end(),
            [](const auto& a, const auto& b) { return a.lastUsed < b.lastUsed; });
        index->make(rows, search);
    }
    index->lastUsed = ++uses;
    const auto found = index->rowOfKey.find(key);
    return found == index->rowOfKey.end() ? -1 : found->second;
}

}  // namespace

int firstRowWithKey(const platform::ListControl& list, std::string_view key) {
    // No row key is longer than four characters, so a longer key can match no row.
    if (key.size() > kKeyLength) return -1;
    return findRow(list.rows(), Search::FirstByKey, std::string(key));
}

int lastRowWithText(const platform::ListControl& list, std::string_view text) {
    return findRow(list.rows(), Search::LastByText, std::string(text));
}

int lastRowWithData(const platform::ListControl& list, int32_t data) {
    // A row with empty text and this value gives the same bytes that keyOf takes from each row's
    // data.
    return findRow(list.rows(), Search::LastByData, keyOf(ListRow{{}, data}, Search::LastByData));
}
