#pragma once

// The deck strength: every entry weighs by its card's type (field 1) and its
// maximum number of copies (field 3); the strength is the average weight,
// scaled to 100 for an average of 12, floored and times 3, so 24 to 300. The
// arithmetic is in doubles, summed in deck order, and gives the figures the
// program has always shown (7.5 average: 62.50000000000001, so 186).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "deck/deck_entries.h"

// The weight of a card line; 1.0 for a type or a maximum outside the table,
// or a field that is no 16-bit number.
double cardWeight(std::string_view cardLine);

// The strength of a deck; 0 for the empty deck. Each entry is weighed by its card
// line (cardLines as entryCardLines gives them); an entry whose card is not
// in the catalogue by the catalogue's first line.
int16_t deckStrength(const std::vector<std::string>& catalogue, const std::vector<int>& cardLines);
