#pragma once

// The demo card catalogue of Quelmark: a base set and one expansion, each
// written to a catalogue file of its own.

#include <string>
#include <vector>

#include "tools/card.h"

namespace demo {

struct CatalogueSet {
    std::string fileName;  // plain ASCII
    std::string title;     // Windows-1252, goes into the header lines
    std::vector<Card> cards;
};

const std::vector<CatalogueSet>& demoCatalogue();

}  // namespace demo
