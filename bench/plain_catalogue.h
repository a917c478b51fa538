#pragma once

// The catalogue and the deck as a straightforward program handles them, in
// plain code: the baselines of the deck builder's figures (the physical limit
// and a plain Qt program) read, transform, split, sort and list the same
// bytes with these, independently of the program's own code.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// ROT13 on A-Z and a-z, in place.
void rot13(std::string& text);

// The fields of a line split at each TAB, as views into it; `fields` is reused.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// A catalogue file read whole, cut at CR LF, its two header lines dropped,
// every card line through ROT13 and kept.
std::vector<std::string> readPlainLines(const std::string& path);

// A card as a plain program keeps it: its line, its list row (the columns the
// deck builder shows, the codes looked up in tables) and its type.
struct PlainCard {
    std::string line;
    std::string row;
    int type = 0;
};
PlainCard plainCard(std::string line, std::vector<std::string_view>& fields);
// readPlainLines, then every line made a card.
std::vector<PlainCard> readPlainCards(const std::string& path);

// Whether the type belongs to the card group (0 "Alle" to 6 "Elementare").
bool plainInGroup(int group, int type);

// Sorts the lines stably by the bytes of one field: every line's field taken
// once, the keys sorted with std::stable_sort, the lines moved into order.
void stableSortByField(std::vector<std::string>& lines, int field);
void stableSortByField(std::vector<PlainCard>& cards, int field);

// The ids of the entries of a deck file, the leader's first, in file order.
std::vector<std::string> deckEntryIds(std::string_view deckFile);

// A deck in plain code: its entries' rows ("id;", TAB, name) with their
// card types, sorted in the list order, as deckFileOf(entries, 4) makes it;
// `added` is the entry of a card from further down the catalogue.
struct PlainDeck {
    struct Entry {
        std::string row;
        int type = 0;
    };
    explicit PlainDeck(int entries);

    static bool inListOrder(const Entry& a, const Entry& b);
    // Where the added card's row goes: after the rows equal to it.
    std::vector<Entry>::iterator placeOfAdded();
    // Index 0 every entry, 1 to 6 the entries of each group.
    std::array<int, 7> counts() const;

    std::vector<Entry> rows;
    Entry added;
};

// What the deck detail view must do for a deck: the catalogue read again
// (read, ROT13, split), each entry's card line found by its id, and the rows
// of the entries, each card's row made once for all its copies.
std::vector<std::string> readAgainAndListDeck(const std::vector<std::string>& entryIds);

// The catalogue file of the deck benchmarks (deck_inputs.h); the first call
// makes its folder the program folder.
const std::string& deckCatalogueFile();

}  // namespace bench
