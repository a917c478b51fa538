#pragma once

// The column sort of the card lists.

#include <cstddef>
#include <string>
#include <vector>

// Sorts the card lines ascending by the stored text of one field, compared
// byte by byte as Windows-1252 codes (capitals before small letters, umlauts
// after z, "10" before "2", a text before every longer text it begins); a line
// without that field sorts as an empty text. Stable: lines with equal texts
// keep their order, as exchanging neighbours that stand in the wrong order
// would leave them, in O(n log n).
void sortCardLines(std::vector<std::string>& lines, int field);

// The order that sort gives: for each place, the index of the line that comes there.
std::vector<std::size_t> cardLineOrder(const std::vector<std::string>& lines, int field);

// Moves the items into an order that cardLineOrder gave for as many lines.
template <class Item>
void arrangeInOrder(std::vector<Item>& items, const std::vector<std::size_t>& order) {
    std::vector<Item> arranged;
    arranged.reserve(items.size());
    for (const std::size_t index : order) arranged.push_back(std::move(items[index]));
    items = std::move(arranged);
}
