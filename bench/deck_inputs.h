#pragma once

// A program folder whose catalogue holds a large random card catalogue, for the
// deck builder's benchmarks.

#include <string>
#include <vector>

namespace bench {

inline constexpr int kDeckCards = 32767;

// How the catalogue's number fields are written: the same cards either way.
enum class CardNumbers {
    Ordinary,               // types 1 to 16, maximum numbers of copies 1 to 8
    TypesBeyond16Bits,      // every type 65,536 above its ordinary one
    MaxCountsBeyond16Bits,  // every maximum number of copies 65,536 above
};

// Makes the folder the program folder; written on first use, removed when the run ends.
void useDeckProgramFolder(CardNumbers numbers = CardNumbers::Ordinary);

// The plain card lines of the ordinary catalogue, in its order.
const std::vector<std::string>& deckCardLines();

// A deck file of the largest deck a file may hold, 32,767 entries: a leader,
// then four copies each of 8,191 cards and one more of two of them, the ids
// of the catalogue's first lines.
std::string largestDeckFile(const std::vector<std::string>& catalogue);

// A deck file of `entries` entries of the ordinary catalogue: its first hero as
// the leader, then cards spread evenly over its first lines (whose ids are
// distinct), `copies` copies each, the last card fewer when they do not divide.
std::string deckFileOf(int entries, int copies);

// Writes a deck file into the program folder of the ordinary catalogue and
// makes that folder the program folder; returns the file's path.
std::string writeDeckFile(const std::string& name, const std::string& bytes);

// The card types of the ordinary catalogue's cards, in its order.
const std::vector<int>& deckCardTypes();

}  // namespace bench
