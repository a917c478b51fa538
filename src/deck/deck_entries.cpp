/*
 * Keeps a deck as a vector of entry strings whose first four characters are the card id and whose
 * fifth is the leader mark, with the empty deck stored as one empty string rather than as an empty
 * vector. addEntry and removeEntry keep that form, so callers count with entryCount instead of
 * size(). The lookups scan from the front and return the first match. makeLeader checks every
 * length before it changes anything.
 */
#include "deck/deck_entries.h"

#include "gamedata/card_line.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "platform/text.h"

using platform::operator""_cp;

namespace {

constexpr std::size_t kLeaderMark = 4;    // the fifth character
constexpr std::size_t kLeaderPrefix = 7;  // id, "A;" and TAB, or id, "A; "
constexpr std::size_t kPlainPrefix = 6;   // id, ";" and TAB, or id, "; "
constexpr double kLargestDeckId = 999999999.0;

bool sameCard(std::string_view entry, std::string_view id) {
    return cardId(entry) == id;
}

}  // namespace

std::string mostDeckEntriesText() {
    return "Ein Deck kann höchstens "_cp +
           platform::cstr(static_cast<long long>(kMostDeckEntries)) + " Karten enthalten.";
}

bool isEmptyDeck(const Deck& deck) {
    // Both forms count as empty: a vector with no entries, and the single empty string that
    // removeEntry leaves behind.
    return deck.empty() || (deck.size() == 1 && deck[0].empty());
}

std::size_t entryCount(const Deck& deck) {
    return isEmptyDeck(deck) ? 0 : deck.size();
}

bool isLeader(std::string_view entry) {
    return entry.size() > kLeaderMark && entry[kLeaderMark] == 'A';
}

std::string plainEntry(std::string_view number, std::string_view name) {
    return std::string(number) + ";\t" + std::string(name);
}

std::string loadedLeaderEntry(std::string_view id, std::string_view name) {
    return std::string(id) + "A;\t" + std::string(name);
}

void addEntry(Deck& deck, std::string entry) {
    // The placeholder is replaced, not appended to: adding "1234;\tName" to {""} gives
    // {"1234;\tName"}, never {"", "1234;\tName"}.
    if (isEmptyDeck(deck))
        deck = {std::move(entry)};
    else
        deck.push_back(std::move(entry));
}

void removeEntry(Deck& deck, std::size_t index) {
    // An index past the end is ignored without any signal.
    if (index >= deck.size()) return;
    // With one entry, index is 0 here, and clearing it turns the deck back into the single empty
    // entry instead of an empty vector.
    if (deck.size() == 1)
        deck[0].clear();
    else
        deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(index));
}

std::optional<std::size_t> firstEntryOf(const Deck& deck, std::string_view id) {
    for (std::size_t i = 0; i < deck.size(); ++i)
        if (sameCard(deck[i], id)) return i;
    return std::nullopt;
}

// With leader false, this finds the first plain copy and skips a leader copy of the same card.
std::optional<std::size_t> firstEntryOf(const Deck& deck, std::string_view id, bool leader) {
    for (std::size_t i = 0; i < deck.size(); ++i)
        if (sameCard(deck[i], id) && isLeader(deck[i]) == leader) return i;
    return std::nullopt;
}

std::optional<std::size_t> firstLeader(const Deck& deck) {
    for (std::size_t i = 0; i < deck.size(); ++i)
        if (isLeader(deck[i])) return i;
    return std::nullopt;
}

std::size_t countEntries(const Deck& deck, std::string_view id) {
    // Returns early so the placeholder entry is never compared with id.
    if (isEmptyDeck(deck)) return 0;
    std::size_t count = 0;
    for (const std::string& entry : deck)
        if (sameCard(entry, id)) ++count;
    return count;
}

bool makeLeader(Deck& deck, std::size_t p) {
    if (p >= deck.size()) return false;
    // A leader shorter than seven characters would make substr(kLeaderPrefix) throw during
    // demotion, so the check runs before any entry is touched.
    for (const std::string& entry : deck)
        if (isLeader(entry) && entry.size() < kLeaderPrefix) return false;
    // Entry p once demoted: a leader loses one character, "A;" TAB becoming "; ".
    const std::size_t demotedLength = deck[p].size() - (isLeader(deck[p]) ? 1 : 0);
    // Entry p is cut at kPlainPrefix after demotion, so it needs at least six characters. For
    // example, "1234A;\tName" (11 characters) becomes "1234; Name" (10), then "1234A; Name".
    if (demotedLength < kPlainPrefix) return false;

    // Demotion must come first: if p were promoted first and was already a leader, this loop would
    // strip its new mark again.
    for (std::string& entry : deck)
        if (isLeader(entry)) entry = entry.substr(0, 4) + "; " + entry.substr(kLeaderPrefix);
    deck[p] = deck[p].substr(0, 4) + "A; " + deck[p].substr(kPlainPrefix);
    return true;
}

std::string newDeckId() {
    const double scaled = static_cast<double>(platform::rnd()) * kLargestDeckId;
    // The scaled value passes through toInt32 before it is widened. The text is therefore that
    // 32-bit value in decimal, and 999999999 fits within it.
    return platform::cstr(static_cast<long long>(platform::toInt32(scaled)));
}
