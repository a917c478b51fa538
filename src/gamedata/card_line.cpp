#include "gamedata/card_line.h"

#include <cmath>
#include <limits>

#include "platform/convert.h"

std::string_view cardId(std::string_view line) {
    return line.substr(0, 4);
}

std::vector<std::string_view> cardFields(std::string_view line) {
    std::vector<std::string_view> fields;
    fields.reserve(32);
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::string_view cardField(std::string_view line, int field) {
    std::size_t start = 0;
    for (int skipped = 0; skipped < field; ++skipped) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) return {};
        start = tab + 1;
    }
    const std::size_t end = line.find('\t', start);
    return line.substr(start, end == std::string_view::npos ? end : end - start);
}

namespace {

// Most number fields are a few digits alone, whose value needs no parser:
// their value; nothing for any other field.
std::optional<std::int32_t> plainDigits(std::string_view field) {
    constexpr std::size_t kMostDigits = 9;
    if (field.empty() || field.size() > kMostDigits) return std::nullopt;
    std::int32_t value = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

}  // namespace

// Every line of a catalogue or a deck file may hold such fields: the
// conversions here raise no error, so a field that is no number costs no more
// than one that is.
std::optional<double> fieldNumber(std::string_view field) {
    if (const std::optional<std::int32_t> digits = plainDigits(field)) return *digits;
    const std::optional<double> number = platform::numericValue(field);
    if (!number || !std::isfinite(*number)) return std::nullopt;  // beyond a double
    return number;
}

std::optional<int16_t> fieldInt16(std::string_view field) {
    if (const std::optional<std::int32_t> digits = plainDigits(field)) {
        if (*digits > std::numeric_limits<int16_t>::max()) return std::nullopt;
        return static_cast<int16_t>(*digits);
    }
    const std::optional<double> number = fieldNumber(field);
    if (!number) return std::nullopt;
    return platform::roundedInt16(*number);
}

std::optional<int16_t> cardType(std::string_view line) {
    return fieldInt16(cardField(line, card_field::Typ));
}

std::optional<int16_t> cardMaxCount(std::string_view line) {
    return fieldInt16(cardField(line, card_field::Max));
}
