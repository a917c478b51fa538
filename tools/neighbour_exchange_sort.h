#pragma once

// The column sort done the slow way, as a yardstick for tests and speed
// trials: passes over the card lines exchange two neighbours whose field text
// of the first is greater than the second's, until a pass exchanges none.
// Quadratic in the number of lines.

#include <string>
#include <vector>

namespace demo {

enum class FieldLookup {
    EveryComparison,  // both lines split at every comparison
    OncePerLine,      // each line's field taken once, before the first pass
};

void neighbourExchangeSort(std::vector<std::string>& lines, int field, FieldLookup lookup);

}  // namespace demo
