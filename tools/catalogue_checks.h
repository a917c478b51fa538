#pragma once

// Checks a card list against what the program expects of the catalogue: four-digit
// ids without repeats, no field that breaks the line, and every code of the
// type, rarity, maximum, kind and colour tables used at least once.

#include <string>
#include <vector>

#include "tools/card.h"

namespace demo {

// Problems found in the fields of the cards (ranges, ids, separators).
std::vector<std::string> cardProblems(const std::vector<Card>& cards);
// Codes that no card uses.
std::vector<std::string> missingCodes(const std::vector<Card>& cards);

}  // namespace demo
