#include "deck/kind_statistic.h"

#include <cmath>
#include <optional>

#include "gamedata/card_line.h"

KindCounts kindCounts(const std::vector<std::string>& lines) {
    KindCounts counts{};
    for (const std::string& line : lines) {
        const std::optional<double> kind = fieldNumber(cardField(line, card_field::Geschlecht));
        if (!kind) continue;
        const double code = std::floor(*kind);
        if (code >= 0 && code < kKindCodes) ++counts[static_cast<std::size_t>(code)];
    }
    return counts;
}
