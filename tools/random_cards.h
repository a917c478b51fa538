#pragma once

// Large made-up catalogues for load and speed trials.

#include <cstdint>
#include <vector>

#include "tools/card.h"

namespace demo {

// count cards with every field filled the way the demo cards are, the same
// cards for the same seed. Numbers run from 1000 upwards and start again at
// 1000 after 9999, so catalogues above 9000 cards repeat ids.
std::vector<Card> randomCards(int count, std::uint32_t seed = 1);

}  // namespace demo
