#include "adventure/sorted_rows.h"

#include <algorithm>

#include "platform/collation.h"

void sortInListOrder(std::vector<ListRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
        return platform::compareListText(a.text, b.text) < 0;
    });
}
