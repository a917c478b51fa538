/*
 * Finds the section-list row a link target names; a target whose value floors below 1, such as "0"
 * or "0.7", gives -1 without a lookup.
 */
#include "adventure/link_target.h"

#include "common/sorted_rows.h"
#include "platform/convert.h"

using namespace platform;

int firstRowKeyedBy(const ListControl& sectionList, std::string_view key) {
    return firstRowWithKey(sectionList, key);
}

int linkTargetRow(const ListControl& sectionList, const std::string& target) {
    if (intFloor(toDouble(target)) < 1) return -1;
    return firstRowKeyedBy(sectionList, target);
}
