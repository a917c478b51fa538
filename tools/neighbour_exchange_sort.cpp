/*
 * Sorts card lines by the text of one field, compared byte by byte, using passes that swap
 * neighbours until a pass swaps none. The two lookup modes differ only in where each key comes
 * from, so both give the same order.
 */
#include "tools/neighbour_exchange_sort.h"

#include <string_view>
#include <utility>

#include "gamedata/card_line.h"

namespace demo {

namespace {

std::string_view splitField(const std::string& line, int field) {
    const std::vector<std::string_view> fields = cardFields(line);
    // A field past the end gives an empty key, which sorts before any text.
    return field < static_cast<int>(fields.size()) ? fields[field] : std::string_view();
}

// Exchanges neighbours while the key of the first is greater than the second's.
template <class Key>
void exchangeNeighbours(std::vector<std::string>& lines, std::vector<Key>& keys,
                        const auto& keyOf) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // Strict greater-than leaves equal keys in place, so lines with equal fields keep
            // their order; compared as bytes, "10" sorts before "9".
            if (keyOf(i) > keyOf(i + 1)) {
                std::swap(lines[i], lines[i + 1]);
                if (!keys.empty()) std::swap(keys[i], keys[i + 1]);
                exchanged = true;
            }
        }
    }
}

}  // namespace

void neighbourExchangeSort(std::vector<std::string>& lines, int field, FieldLookup lookup) {
    std::vector<std::string> keys;
    if (lookup == FieldLookup::OncePerLine)
        for (const std::string& line : lines) keys.emplace_back(splitField(line, field));
    exchangeNeighbours(lines, keys, [&](std::size_t i) {
        return lookup == FieldLookup::OncePerLine ? std::string_view(keys[i])
                                                  : splitField(lines[i], field);
    });
}

}  // namespace demo
