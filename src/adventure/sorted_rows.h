#pragma once

// Filling and searching the long sorted lists of the editor without paying
// for one sorted insert per row and list.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/list_controls.h"

struct ListRow {
    std::string text;
    int32_t data = 0;
};

// Puts rows into the text order of sorted lists. Rows that compare equal keep
// their order, so the result is what adding them one by one would give.
void sortInListOrder(std::vector<ListRow>& rows);

// Replaces every row of the list with the rows given, which must already stand
// in the list's text order; item data included.
void replaceRows(platform::ListControl& list, const std::vector<ListRow>& orderedRows);

// The index of the last row that satisfies the predicate, or -1.
template <class Predicate>
int lastRowWhere(const platform::ListControl& list, Predicate matches) {
    return list.rows().findLast(matches);
}
