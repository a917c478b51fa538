#pragma once

// Finding the section a link leads to in the editor's section list. A row's
// first four characters are its section's key.

#include <string>
#include <string_view>

#include "platform/forms/list_controls.h"

// The index of the first row whose first four characters equal the key (the
// whole key), or -1.
int firstRowKeyedBy(const platform::ListControl& sectionList, std::string_view key);

// The row a link target leads to: -1 when the target's value, cut down to a
// whole number, is below 1 (so "0", no link, leads nowhere) or when no row is
// keyed by the target. A target that is no number is error 13.
int linkTargetRow(const platform::ListControl& sectionList, const std::string& target);
