#include "deck/deck_list.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"

namespace f = card_field;

namespace {

// The card type as the counts compare it: only a whole number is a type.
std::optional<int16_t> exactCardType(std::string_view line) {
    const std::optional<double> type = fieldNumber(cardField(line, f::Typ));
    if (!type || *type != std::floor(*type)) return std::nullopt;
    if (*type < std::numeric_limits<int16_t>::min() || *type > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*type);
}

}  // namespace

std::vector<int> entryCardLines(const std::vector<std::string>& catalogue, const Deck& deck) {
    std::vector<std::string_view> ids;
    ids.reserve(deck.size());
    for (std::size_t i = 0; i < entryCount(deck); ++i) ids.push_back(cardId(deck[i]));
    return findCardLines(catalogue, ids);
}

std::vector<std::string> deckRows(const std::vector<std::string>& catalogue, const Deck& deck,
                                  const std::vector<int>& cardLines, int16_t group) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < cardLines.size(); ++i) {
        const std::string_view entry = deck[i];
        const std::string_view marker = isLeader(entry) ? "A;\t" : ";\t";
        if (cardLines[i] < 0) {
            if (group == 0) rows.push_back(std::string(cardId(entry)) + std::string(marker));
            continue;
        }
        const std::string_view line = catalogue[static_cast<std::size_t>(cardLines[i])];
        const std::optional<int16_t> type = cardType(line);
        if (group != 0 && !(type && fctKarteInGruppe(group, *type))) continue;
        rows.push_back(std::string(cardField(line, f::Nummer)) + std::string(marker) +
                       std::string(cardField(line, f::Name)));
    }
    return rows;
}

GroupCounts deckCounts(const std::vector<std::string>& catalogue, const Deck& deck,
                       const std::vector<int>& cardLines) {
    GroupCounts counts{};
    counts[0] = static_cast<int>(entryCount(deck));
    for (const int line : cardLines) {
        if (line < 0) continue;
        const std::optional<int16_t> type =
            exactCardType(catalogue[static_cast<std::size_t>(line)]);
        if (!type) continue;
        for (int16_t group = 1; group < kKartengruppen; ++group)
            if (fctKarteInGruppe(group, *type)) ++counts[static_cast<std::size_t>(group)];
    }
    return counts;
}
