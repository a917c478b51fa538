/*
 * Adds one card line to a running count per kind code; the caller owns the counts and calls this
 * once per line.
 */
#include "deck/kind_statistic.h"

#include <cmath>
#include <optional>

#include "gamedata/card_line.h"

void countKind(KindCounts& counts, std::string_view line) {
    const std::optional<double> kind = fieldNumber(cardField(line, card_field::Geschlecht));
    if (!kind) return;
    const double code = std::floor(*kind);
    // 3.7 counts under 3; -0.5 rounds down to -1 and is dropped.
    if (code >= 0 && code < kKindCodes) ++counts[static_cast<std::size_t>(code)];
}
