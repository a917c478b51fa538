#pragma once

// The deck detail view's statistic: how many card lines there are of each kind
// (field 5 of a card line, codes 0 to 20).

#include <array>
#include <string>
#include <vector>

inline constexpr int kKindCodes = 21;
using KindCounts = std::array<int, kKindCodes>;

// For each kind code 0 to 20, the number of lines whose field 5, taken as a
// number and rounded down, is that code. A line whose field 5 is missing, no
// number or outside 0 to 20 is not counted.
KindCounts kindCounts(const std::vector<std::string>& lines);
