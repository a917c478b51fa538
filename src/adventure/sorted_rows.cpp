#include "adventure/sorted_rows.h"

#include <algorithm>

#include "platform/collation.h"

void sortInListOrder(std::vector<ListRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
        return platform::compareListText(a.text, b.text) < 0;
    });
}

void replaceRows(platform::ListControl& list, const std::vector<ListRow>& orderedRows) {
    list.clear();
    int index = 0;
    for (const ListRow& row : orderedRows) {
        // Appending at the end keeps the order the rows already have.
        list.addItem(row.text, index);
        list.setItemData(index, row.data);
        ++index;
    }
}
