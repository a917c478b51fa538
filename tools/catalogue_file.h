#pragma once

// Writes catalogue files and the demo game data folder of the program.

#include <string_view>
#include <vector>

#include "tools/card.h"

namespace demo {

// Two plain header lines, then one card line per card in the line transform.
// Paths are Windows-1252 text with "/" separators.
void writeCatalogueFile(std::string_view path, std::string_view title,
                        const std::vector<Card>& cards);

// Below the program folder: "Spieldaten/Karten/" with the demo catalogue files
// and "Spieldaten/Abenteuer/" with the demo adventure and the decks of its duel.
void writeDemoGameData(std::string_view programFolder);

}  // namespace demo
