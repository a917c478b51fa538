#include "deck/deck_strength.h"

#include <array>
#include <cmath>
#include <optional>

#include "gamedata/card_line.h"

namespace {

constexpr int kMaxCounts = 8;
constexpr double kDefaultWeight = 1.0;

struct WeightRow {
    int16_t lastType;  // the row holds the types up to this one, from the row before on
    std::array<double, kMaxCounts> weights;  // by maximum number of copies 1 to 8
};

// Rows by card type: 2 or less (the heroes, and any type below), 3-8, 9-10,
// 11-12, 13-14, 15-16.
constexpr std::array<WeightRow, 6> kWeights = {{
    {2, {12, 11, 10, 7, 6, 5, 4.5, 4}},
    {8, {10, 8.5, 7, 6, 5, 4, 3, 2}},
    {10, {9, 8, 7, 6, 5, 3, 2.5, 2}},
    {12, {7.5, 6, 5, 4, 3.2, 2, 1.7, 1.5}},
    {14, {10, 8, 6.5, 5, 4, 2.8, 2.4, 2}},
    {16, {4, 3.3, 2.8, 2.4, 2, 1.4, 1.2, 1}},
}};

const WeightRow* weightRow(int16_t type) {
    for (const WeightRow& row : kWeights)
        if (type <= row.lastType) return &row;
    return nullptr;
}

}  // namespace

double cardWeight(std::string_view cardLine) {
    const std::optional<int16_t> type = cardType(cardLine);
    const WeightRow* row = type ? weightRow(*type) : nullptr;
    if (!row) return kDefaultWeight;
    const std::optional<int16_t> maxCount = cardMaxCount(cardLine);
    if (!maxCount || *maxCount < 1 || *maxCount > kMaxCounts) return kDefaultWeight;
    return row->weights[static_cast<std::size_t>(*maxCount - 1)];
}

int16_t strengthOfSum(double sum, std::size_t entries) {
    if (entries == 0) return 0;
    const double average = sum / static_cast<double>(entries);
    return static_cast<int16_t>(std::floor(100.0 / 12.0 * average) * 3);
}
