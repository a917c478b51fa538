#pragma once

// The deck strength: every entry weighs by its card's type (field 1) and its
// maximum number of copies (field 3); the strength is the average weight,
// scaled to 100 for an average of 12, floored and times 3, so 24 to 300. The
// arithmetic is in doubles, summed in deck order, and gives the figures the
// program has always shown (7.5 average: 62.50000000000001, so 186).

#include <cstddef>
#include <cstdint>
#include <string_view>

// The weight of a card line; 1.0 for a type or a maximum outside the table,
// or a field that is no 16-bit number.
double cardWeight(std::string_view cardLine);

// The strength of a deck whose entries' weights, added in deck order, give
// `sum`; 0 for the empty deck. An entry whose card is not in the catalogue
// weighs as the catalogue's first line.
int16_t strengthOfSum(double sum, std::size_t entries);
