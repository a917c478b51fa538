#include "deck/card_sort.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "gamedata/card_line.h"

namespace {

// A line's sort key with its first eight bytes as one number, most significant
// first, zeros after a shorter key: two keys whose numbers differ compare as
// their numbers do, without a look at the line.
struct Keyed {
    std::uint64_t head;
    std::string_view key;  // std::string_view compares bytes as unsigned values
    std::size_t index;
};

std::uint64_t headOf(std::string_view key) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < sizeof head; ++i)
        head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return head;
}

}  // namespace

std::vector<std::size_t> cardLineOrder(const std::vector<std::string>& lines, int field) {
    std::vector<Keyed> keyed;
    keyed.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view key = cardField(lines[i], field);
        keyed.push_back({headOf(key), key, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.head != b.head ? a.head < b.head : a.key < b.key;
    });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const Keyed& entry : keyed) order.push_back(entry.index);
    return order;
}

void sortCardLines(std::vector<std::string>& lines, int field) {
    arrangeInOrder(lines, cardLineOrder(lines, field));
}
