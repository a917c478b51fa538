#pragma once

// The deck detail view's statistic: how many card lines there are of each kind
// (field 5 of a card line, codes 0 to 20).

#include <array>
#include <string_view>

inline constexpr int kKindCodes = 21;
using KindCounts = std::array<int, kKindCodes>;

// Counts the line under its kind code: field 5 taken as a number and rounded
// down. A line whose field 5 is missing, no number or outside 0 to 20 is not
// counted.
void countKind(KindCounts& counts, std::string_view line);
