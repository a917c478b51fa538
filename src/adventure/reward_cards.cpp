#include "adventure/reward_cards.h"

#include <optional>
#include <string>

#include "gamedata/card_catalogue.h"
#include "platform/convert.h"

namespace {

constexpr std::size_t kShortestCardLine = 5;
constexpr int kNameField = 4;

// Nothing for a field that is no number or lies outside the 32-bit range,
// without an error raised and caught for each such line.
std::optional<int32_t> cardNumber(std::string_view field) {
    const std::optional<double> number = platform::numericValue(field);
    if (!number) return std::nullopt;
    return platform::roundedInt32(*number);
}

// Field 0 and the name field of a card line, without splitting the whole line.
std::optional<ListRow> rewardCard(std::string_view line) {
    if (line.size() < kShortestCardLine) return std::nullopt;
    const std::size_t endOfNumber = line.find('\t');
    if (endOfNumber == std::string_view::npos) return std::nullopt;
    std::size_t startOfName = endOfNumber;
    for (int field = 1; field < kNameField; ++field) {
        startOfName = line.find('\t', startOfName + 1);
        if (startOfName == std::string_view::npos) return std::nullopt;
    }
    ++startOfName;
    const std::size_t endOfName = line.find('\t', startOfName);
    const std::optional<int32_t> number = cardNumber(line.substr(0, endOfNumber));
    if (!number) return std::nullopt;
    return ListRow{std::string(line.substr(startOfName, endOfName - startOfName)), *number};
}

}  // namespace

// Each line is taken as it is read: the catalogue's lines are never all held.
RewardCards readRewardCards(std::string_view catalogueFolder) {
    RewardCards result;
    result.unreadable = readCatalogue(catalogueFolder, [&result](std::string line) {
        if (std::optional<ListRow> card = rewardCard(line))
            result.cards.push_back(std::move(*card));
    });
    return result;
}
