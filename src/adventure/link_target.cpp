#include "adventure/link_target.h"

#include "platform/convert.h"

using namespace platform;

int firstRowKeyedBy(const ListControl& sectionList, std::string_view key) {
    return sectionList.rows().findFirst(
        [key](const ItemList::Row& row) { return std::string_view(row.text).substr(0, 4) == key; });
}

int linkTargetRow(const ListControl& sectionList, const std::string& target) {
    if (intFloor(toDouble(target)) < 1) return -1;
    return firstRowKeyedBy(sectionList, target);
}
