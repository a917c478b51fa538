#include "deck/card_sort.h"

#include <algorithm>
#include <string_view>

#include "gamedata/card_line.h"

void sortCardLines(std::vector<std::string>& lines, int field) {
    struct Keyed {
        std::string_view key;  // std::string_view compares bytes as unsigned values
        std::size_t index;
    };
    std::vector<Keyed> order;
    order.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) order.push_back({cardField(lines[i], field), i});
    std::stable_sort(order.begin(), order.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (const Keyed& entry : order) sorted.push_back(std::move(lines[entry.index]));
    lines = std::move(sorted);
}
