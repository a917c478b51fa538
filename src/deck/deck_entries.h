#pragma once

// The deck (arrDeck): one entry (Deckeintrag) per card copy, in the order the
// copies were added or loaded. An entry's first four characters are the card
// id, its fifth is "A" when it is the leader; the separator and the card name
// behind them are carried along. The empty deck is one empty entry.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Deck = std::vector<std::string>;

// The most entries a deck holds: as many copies as a deck file may give.
inline constexpr std::size_t kMostDeckEntries = 32767;
// The sentence that names that limit, for the messages that refuse to go beyond it.
std::string mostDeckEntriesText();

bool isEmptyDeck(const Deck& deck);
// The number of entries: 0 for the empty deck.
std::size_t entryCount(const Deck& deck);

// The leader test, for entries and for the deck list's rows alike: the fifth
// character is a capital "A".
bool isLeader(std::string_view entry);

// A plain copy: the card number, ";", TAB, the card name.
std::string plainEntry(std::string_view number, std::string_view name);
// The leader as a deck file brings it: the id, "A;", TAB, the card name.
std::string loadedLeaderEntry(std::string_view id, std::string_view name);

// Adds an entry at the end; the first one takes the empty deck's place.
void addEntry(Deck& deck, std::string entry);
// Removes one entry; removing the last one leaves the empty deck.
void removeEntry(Deck& deck, std::size_t index);

// The index of the first entry of the card, or nothing.
std::optional<std::size_t> firstEntryOf(const Deck& deck, std::string_view id);
// The same among the entries that are (or are not) the leader.
std::optional<std::size_t> firstEntryOf(const Deck& deck, std::string_view id, bool leader);
// The index of the first leader, or nothing.
std::optional<std::size_t> firstLeader(const Deck& deck);
// The number of entries of the card, whatever their form.
std::size_t countEntries(const Deck& deck, std::string_view id);

// Makes entry p the one leader: every leader before becomes id, "; ", name,
// then entry p becomes id, "A; ", name. The names survive. False, with the
// deck unchanged, when an entry is too short for that: a leader of fewer than
// seven characters, or entry p of fewer than six once demoted.
bool makeLeader(Deck& deck, std::size_t p);

// The id of a new deck: the next number of the program's random sequence
// scaled to 0 ... 999999999, as decimal text.
std::string newDeckId();
