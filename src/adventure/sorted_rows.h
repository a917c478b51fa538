#pragma once

// Filling and searching the long sorted lists of the editor without paying
// for one sorted insert per row and list.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/list_controls.h"

using ListRow = platform::ItemList::Row;

// Puts rows into the text order of sorted lists. Rows that compare equal keep
// their order, so the result is what adding them one by one would give.
void sortInListOrder(std::vector<ListRow>& rows);

// The index of the last row that satisfies the predicate, or -1.
template <class Predicate>
int lastRowWhere(const platform::ListControl& list, Predicate matches) {
    return list.rows().findLast(matches);
}
