#pragma once

// The deck as the deck list shows it: the rows of one card group, the counts
// per group and the strength. An entry whose card is not in the catalogue (a
// deck file made with another catalogue) is shown with its id and an empty
// name, and counts only among all entries.
//
// ShownDeck keeps what each entry's card gives the list, so that an edit of
// one entry changes only that entry's row and figures; the rows, counts and
// strength it gives are always those of a rebuild from the catalogue.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/card_groups.h"
#include "deck/deck_entries.h"

// Index 0: every entry; 1 to 6: the entries whose card type (field 1) is
// exactly one of the group's types.
using GroupCounts = std::array<int, kKartengruppen>;

class ShownDeck {
  public:
    // Reads every entry's card from its first catalogue line: one walk over
    // the catalogue, each card line decoded once.
    void make(const std::vector<std::string>& catalogue, const Deck& deck);
    // The entry added at the end of the deck; `cardLine` is the index of the
    // first catalogue line with its card id, or -1.
    void add(const std::vector<std::string>& catalogue, std::string_view entry, int cardLine);
    void remove(std::size_t index);
    // The indexes of the entries whose leader mark differs from the deck's.
    std::vector<std::size_t> leaderMarksChanged(const Deck& deck) const;
    void setLeader(std::size_t index, bool leader) { entries_[index].leader = leader; }

    // The number of entries and whether they are the deck's: the same card id
    // and leader mark, entry by entry.
    std::size_t size() const { return entries_.size(); }
    bool describes(const Deck& deck) const;

    // The row of an entry: the card line's field 0, "A;" for a leader or ";",
    // TAB, field 4; without a card line the entry's id and the mark.
    std::string row(const std::vector<std::string>& catalogue, std::size_t index) const;
    // Whether the entry's row is listed in the group: every entry in group 0;
    // otherwise its card type (field 1) rounded to a whole number decides.
    bool listedIn(std::size_t index, int16_t group) const;
    // The rows listed in the group, in deck order.
    std::vector<std::string> rows(const std::vector<std::string>& catalogue, int16_t group) const;
    GroupCounts counts() const;
    // The deck strength (deck_strength.h) of the entries, summed in deck order.
    int16_t strength() const;

    // What the deck list was last made to show: the group and the state of its
    // rows. It still shows this deck when the group and the rows are the same
    // and the deck and the catalogue have not changed since.
    void shownAs(int16_t group, std::uint64_t listRevision);
    bool stillShown(const Deck& deck, int16_t group, std::uint64_t listRevision) const;
    // The catalogue changed: nothing is known to be shown any more.
    void forget();

  private:
    // What an entry's card gives the deck list.
    struct CardFacts {
        int line = -1;                   // the first catalogue line of the card, -1 when none
        std::optional<int16_t> rowType;  // field 1 rounded, for the rows' group test
        std::uint8_t countedGroups = 0;  // bit g: counted in group g (1 to 6)
        double weight = 0;               // for the strength
    };
    struct Entry {
        std::array<char, 4> id{};
        std::uint8_t idSize = 0;
        bool leader = false;
        CardFacts card;

        bool isEntry(std::string_view entry) const;
        std::string_view cardId() const { return {id.data(), idSize}; }
    };
    static CardFacts factsOf(const std::vector<std::string>& catalogue, int line);
    static Entry entryOf(std::string_view entry, CardFacts card);

    std::vector<Entry> entries_;
    struct Shown {
        int16_t group = 0;
        std::uint64_t listRevision = 0;
    };
    std::optional<Shown> shown_;
};
