#pragma once

// A program folder whose catalogue holds a large random card catalogue, for the
// deck builder's benchmarks.

#include <string>
#include <vector>

namespace bench {

inline constexpr int kDeckCards = 32767;

// Makes the folder the program folder; written on first use, removed when the run ends.
void useDeckProgramFolder();

// The plain card lines of that catalogue, in its order.
const std::vector<std::string>& deckCardLines();

}  // namespace bench
