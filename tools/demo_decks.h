#pragma once

// The demo decks: the two decks the demo adventure's duel plays, the player's
// and the opponent's, written with the deck builder's own writer.

#include <string>
#include <string_view>
#include <vector>

#include "deck/deck_file.h"

namespace demo {

struct DemoDeck {
    std::string fileName;                     // plain ASCII, as the demo adventure names it
    DeckHeader header;                        // Windows-1252
    int leader = 0;                           // card number of a hero
    std::vector<std::pair<int, int>> copies;  // card number, number of copies
};

const std::vector<DemoDeck>& demoDecks();

// The demo catalogue's card lines in the order the deck builder reads them.
std::vector<std::string> demoCatalogueLines();

// Problems of the demo decks: a leader that is no hero, a card that is no demo
// card, a deck the demo adventure names that is no demo deck.
std::vector<std::string> demoDeckProblems();

// Writes the decks into the given folder ("/" separated).
void writeDemoDecks(std::string_view folder);

}  // namespace demo
