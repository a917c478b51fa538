/*
 * Caches what the deck list shows for each deck entry: the id, the leader flag, and per-card facts
 * (catalogue line, weight, row type, group bits). make rebuilds the whole cache, and add and
 * remove keep it in step one entry at a time. rows, counts and strength read only the cache and
 * catalogue lines by index. shownAs records the group and list revision that were drawn, and
 * stillShown trusts the cache only while those still match and describes confirms that the deck's
 * ids and leader marks are unchanged.
 */
#include "deck/deck_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "deck/deck_strength.h"
#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"

namespace f = card_field;

namespace {

// The card type as the counts compare it: only a whole number is a type.
std::optional<int16_t> exactCardType(std::string_view line) {
    const std::optional<double> type = fieldNumber(cardField(line, f::Typ));
    // A fractional or out-of-range type, such as 3.5 or 40000, gives no type, and such a card is
    // then counted in no group above 0.
    if (!type || *type != std::floor(*type)) return std::nullopt;
    if (*type < std::numeric_limits<int16_t>::min() || *type > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*type);
}

std::string_view leaderMark(bool leader) {
    return leader ? "A;\t" : ";\t";
}

}  // namespace

ShownDeck::CardFacts ShownDeck::factsOf(const std::vector<std::string>& catalogue, int line) {
    CardFacts facts;
    facts.line = line;
    // A card the catalogue lacks weighs as the catalogue's first line.
    facts.weight = cardWeight(catalogue[line < 0 ? 0 : static_cast<std::size_t>(line)]);
    if (line < 0) return facts;
    const std::string_view cardLine = catalogue[static_cast<std::size_t>(line)];
    // Rows are filtered by rowType, but counts use countedGroups from exactCardType. A card with a
    // non-whole type can therefore be listed in a group while adding nothing to that group's
    // count.
    facts.rowType = cardType(cardLine);
    if (const std::optional<int16_t> type = exactCardType(cardLine))
        for (int16_t group = 1; group < kKartengruppen; ++group)
            if (fctKarteInGruppe(group, *type)) facts.countedGroups |= 1u << group;
    return facts;
}

ShownDeck::Entry ShownDeck::entryOf(std::string_view entry, CardFacts card) {
    Entry made;
    const std::string_view id = ::cardId(entry);
    std::copy(id.begin(), id.end(), made.id.begin());
    made.idSize = static_cast<std::uint8_t>(id.size());
    made.leader = isLeader(entry);
    made.card = card;
    return made;
}

bool ShownDeck::Entry::isEntry(std::string_view entry) const {
    // Only the id and the leader flag are compared, so an entry whose name text changed still
    // matches.
    return ::cardId(entry) == cardId() && isLeader(entry) == leader;
}

void ShownDeck::make(const std::vector<std::string>& catalogue, const Deck& deck) {
    // Clearing shown_ makes stillShown false until shownAs is called for the rebuilt cache.
    shown_.reset();
    entries_.clear();
    const std::size_t count = entryCount(deck);
    std::vector<std::string_view> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) ids.push_back(::cardId(deck[i]));
    const std::vector<int> lines = findCardLines(catalogue, ids);
    std::unordered_map<int, CardFacts> factsOfLine;
    entries_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Facts are computed once per catalogue line and copied into every entry of that card. All
        // missing cards share the key of their negative line and so share one set of facts.
        auto [facts, made] = factsOfLine.try_emplace(lines[i]);
        if (made) facts->second = factsOf(catalogue, lines[i]);
        entries_.push_back(entryOf(deck[i], facts->second));
    }
}

void ShownDeck::add(const std::vector<std::string>& catalogue, std::string_view entry,
                    int cardLine) {
    entries_.push_back(entryOf(entry, factsOf(catalogue, cardLine)));
}

void ShownDeck::remove(std::size_t index) {
    if (index < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<std::size_t> ShownDeck::leaderMarksChanged(const Deck& deck) const {
    std::vector<std::size_t> changed;
    // Only indices present in both are compared. After makeLeader moves the mark, for example, the
    // result holds the old and the new leader's index.
    for (std::size_t i = 0; i < entries_.size() && i < deck.size(); ++i)
        if (isLeader(deck[i]) != entries_[i].leader) changed.push_back(i);
    return changed;
}

bool ShownDeck::describes(const Deck& deck) const {
    // Using entryCount lets the placeholder deck {""} match an empty cache.
    if (entryCount(deck) != entries_.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].isEntry(deck[i])) return false;
    return true;
}

std::string ShownDeck::row(const std::vector<std::string>& catalogue, std::size_t index) const {
    const Entry& entry = entries_[index];
    const std::string_view mark = leaderMark(entry.leader);
    // A missing card's row is its id and the mark, with no name.
    if (entry.card.line < 0) return std::string(entry.cardId()).append(mark);
    const std::string_view line = catalogue[static_cast<std::size_t>(entry.card.line)];
    return std::string(cardField(line, f::Nummer)).append(mark).append(cardField(line, f::Name));
}

bool ShownDeck::listedIn(std::size_t index, int16_t group) const {
    // Group 0 lists every entry, including missing cards. Any other group needs a catalogue line
    // and a row type.
    if (group == 0) return true;
    const CardFacts& card = entries_[index].card;
    return card.line >= 0 && card.rowType && fctKarteInGruppe(group, *card.rowType);
}

std::vector<std::string> ShownDeck::rows(const std::vector<std::string>& catalogue,
                                         int16_t group) const {
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (listedIn(i, group)) listed.push_back(row(catalogue, i));
    return listed;
}

GroupCounts ShownDeck::counts() const {
    GroupCounts counts{};
    // Slot 0 holds every entry; each other slot counts the entries whose group bit is set.
    counts[0] = static_cast<int>(entries_.size());
    for (const Entry& entry : entries_)
        for (std::size_t group = 1; group < counts.size(); ++group)
            if (entry.card.countedGroups & (1u << group)) ++counts[group];
    return counts;
}

int16_t ShownDeck::strength() const {
    double sum = 0;
    for (const Entry& entry : entries_) sum += entry.card.weight;
    // The average itself is left to strengthOfSum, which receives the weight sum and the entry
    // count.
    return strengthOfSum(sum, entries_.size());
}

void ShownDeck::shownAs(int16_t group, std::uint64_t listRevision) {
    shown_ = Shown{group, listRevision};
}

bool ShownDeck::stillShown(const Deck& deck, int16_t group, std::uint64_t listRevision) const {
    // The group, the list revision and the deck's contents must all still match the recorded
    // state.
    return shown_ && shown_->group == group && shown_->listRevision == listRevision &&
           describes(deck);
}

void ShownDeck::forget() {
    shown_.reset();
}
