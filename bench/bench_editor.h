#pragma once

// Adventures put into the editor for the benchmarks, as loading puts them: the
// table in the order given, one list row per section, the link lists refilled.

#include <vector>

#include "adventure/typAbschnitt.h"

namespace bench {

void putSectionsIntoEditor(std::vector<typAbschnitt> sections);

// An adventure of text sections as an author writes them: section i is
// numbered 1000 + i, with a story of three lines, three answers to the next
// sections, a reward and a script; every fiftieth ends the adventure.
std::vector<typAbschnitt> storySections(int count);

// A chain of script sections that lead on without a choice: section i is
// numbered 1000 + i and leads to the next, alternately by an assignment story
// and its Weiter link or by a condition that holds; the last one's Weiter link
// is "Ende".

constexpr int kChainFirstNumber = 1000;
// The runs of one chain before the preview stops it.
constexpr int kChainBound = 1000;

// Puts a chain of that many sections into the editor (loading it), unless it
// holds them already, with nothing selected.
void putChainIntoEditor(int sections);

}  // namespace bench
