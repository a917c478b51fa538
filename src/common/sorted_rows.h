#pragma once

// Filling and searching the long sorted lists of the editor without paying
// for one sorted insert per row and list, nor for a walk over the rows per
// search.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/list_controls.h"

using ListRow = platform::ItemList::Row;
using ListRowView = platform::ItemList::RowView;

// True when row a stands before row b in the text order of sorted lists.
bool inListOrder(const ListRow& a, const ListRow& b);

// Puts rows into the text order of sorted lists. Rows that compare equal keep
// their order, so the result is what adding them one by one would give.
void sortInListOrder(std::vector<ListRow>& rows);

// The index of the last row that satisfies the predicate, or -1.
template <class Predicate>
int lastRowWhere(const platform::ListControl& list, Predicate matches) {
    return list.rows().findLast(matches);
}

// Searches that the editor and the preview make again and again on lists that
// seldom change. Each answers from an index of the rows, made once for each
// state of the rows, and gives what a walk over the rows would give; -1 when
// no row matches.
// The first row whose first four characters (all of a shorter row) are the key.
int firstRowWithKey(const platform::ListControl& list, std::string_view key);
// The last row whose text is exactly the text.
int lastRowWithText(const platform::ListControl& list, std::string_view text);
// The last row whose item data is the value.
int lastRowWithData(const platform::ListControl& list, int32_t data);
