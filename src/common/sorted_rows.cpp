#include "common/sorted_rows.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/collation.h"

using platform::ItemList;

bool inListOrder(const ListRow& a, const ListRow& b) {
    return platform::compareListText(a.text, b.text) < 0;
}

void sortInListOrder(std::vector<ListRow>& rows) {
    // Sections made or saved in the order of their numbers come in order.
    if (std::is_sorted(rows.begin(), rows.end(), inListOrder)) return;
    // Each row's key made once, all in one buffer: comparing keys byte by
    // byte costs a fraction of comparing texts in the list order at every
    // step of the sort. A key covers a row's first characters; rows whose
    // keys agree that far are compared as texts.
    constexpr std::size_t kKeyElements = 32;
    struct Keyed {
        std::size_t start, end;
        bool whole;
        std::size_t row;
    };
    std::string keys;
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t start = keys.size();
        const bool whole = platform::appendListSortKey(keys, rows[row].text, kKeyElements);
        keyed.push_back({start, keys.size(), whole, row});
    }
    const auto before = [&](const Keyed& a, const Keyed& b) {
        const std::size_t common = std::min(a.end - a.start, b.end - b.start);
        const int bytes = keys.compare(a.start, common, keys, b.start, common);
        if (bytes != 0) return bytes < 0;
        if (a.whole && b.whole) return a.end - a.start < b.end - b.start;
        return inListOrder(rows[a.row], rows[b.row]);
    };
    std::stable_sort(keyed.begin(), keyed.end(), before);
    std::vector<ListRow> sorted;
    sorted.reserve(rows.size());
    for (const Keyed& entry : keyed) sorted.push_back(std::move(rows[entry.row]));
    rows = std::move(sorted);
}

namespace {

enum class Search { FirstByKey, LastByText, LastByData };

constexpr std::size_t kKeyLength = 4;

// What a search compares of a row: the first characters, the whole text or
// the bytes of the item data.
std::string_view keyOf(const ListRowView& row, Search search) {
    switch (search) {
        case Search::FirstByKey:
            return row.text.substr(0, kKeyLength);
        case Search::LastByText:
            return row.text;
        case Search::LastByData:
            break;
    }
    return {reinterpret_cast<const char*>(&row.data), sizeof row.data};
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
            std::string key(keyOf(rows.row(index), kind));
            if (kind == Search::FirstByKey)
                rowOfKey.try_emplace(std::move(key), index);
            else
                rowOfKey.insert_or_assign(std::move(key), index);
        }
    }
};

// A walk over the rows, for a state of rows searched once.
int walkRows(const ItemList& rows, Search search, std::string_view key) {
    const auto matches = [&](const ListRowView& row) { return keyOf(row, search) == key; };
    return search == Search::FirstByKey ? rows.findFirst(matches) : rows.findLast(matches);
}

// A list's state of rows, searched once so far.
struct Walked {
    const ItemList* list = nullptr;
    std::uint64_t revision = 0;
    Search search = Search::FirstByKey;
    bool operator==(const Walked&) const = default;
};

// The indexes of the lists searched last: the section list, the link lists
// and the reward lists. A list's first search of a state of rows walks them,
// as a list refilled for one look (the link lists of a loaded adventure) would
// not repay its index; its second makes the index, which then serves every
// list that shares that state of rows.
int findRow(const ItemList& rows, Search search, const std::string& key) {
    static std::array<RowIndex, 16> indexes;
    static std::uint64_t uses = 0;
    static std::array<Walked, 16> walked{};
    static std::size_t nextWalked = 0;
    RowIndex* index = nullptr;
    for (RowIndex& candidate : indexes)
        if (candidate.made && candidate.revision == rows.revision() && candidate.search == search)
            index = &candidate;
    if (index == nullptr) {
        const Walked state{&rows, rows.revision(), search};
        if (std::find(walked.begin(), walked.end(), state) == walked.end()) {
            walked[nextWalked++ % walked.size()] = state;
            return walkRows(rows, search, key);
        }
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
    if (key.size() > kKeyLength) return -1;
    return findRow(list.rows(), Search::FirstByKey, std::string(key));
}

int lastRowWithText(const platform::ListControl& list, std::string_view text) {
    return findRow(list.rows(), Search::LastByText, std::string(text));
}

int lastRowWithData(const platform::ListControl& list, int32_t data) {
    return findRow(list.rows(), Search::LastByData,
                   std::string(keyOf(ListRowView{{}, data}, Search::LastByData)));
}
