#pragma once

// The deck as the deck list shows it: each entry's card line, the rows of one
// card group and the counts per group. An entry whose card is not in the
// catalogue (a deck file made with another catalogue) is shown with its id and
// an empty name, and counts only among all entries.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "deck/card_groups.h"
#include "deck/deck_entries.h"

// For every entry of a deck that is not empty, the index of the first
// catalogue line with its card id, or -1; one walk over the catalogue.
std::vector<int> entryCardLines(const std::vector<std::string>& catalogue, const Deck& deck);

// The rows of the entries whose card belongs to the group, in deck order: the
// card line's field 0, "A;" for a leader or ";", TAB, field 4. The card type
// (field 1) is rounded to a whole number for the group test.
std::vector<std::string> deckRows(const std::vector<std::string>& catalogue, const Deck& deck,
                                  const std::vector<int>& cardLines, int16_t group);

// Index 0: every entry; 1 to 6: the entries whose card type (field 1) is
// exactly one of the group's types.
using GroupCounts = std::array<int, kKartengruppen>;
GroupCounts deckCounts(const std::vector<std::string>& catalogue, const Deck& deck,
                       const std::vector<int>& cardLines);
