#include "deck/card_sort.h"

#include <algorithm>
#include <string_view>

#include "gamedata/card_line.h"

std::vector<std::size_t> cardLineOrder(const std::vector<std::string>& lines, int field) {
    struct Keyed {
        std::string_view key;  // std::string_view compares bytes as unsigned values
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) keyed.push_back({cardField(lines[i], field), i});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const Keyed& entry : keyed) order.push_back(entry.index);
    return order;
}

void sortCardLines(std::vector<std::string>& lines, int field) {
    arrangeInOrder(lines, cardLineOrder(lines, field));
}
