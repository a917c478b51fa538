#include "deck/card_row.h"

#include <array>
#include <cmath>
#include <vector>

#include "deck/card_line.h"
#include "platform/text.h"

using platform::operator""_cp;
namespace f = card_field;

namespace {

constexpr std::size_t kRowFields = f::SFWert + 1;
constexpr std::size_t kNameWidth = 20;

// The table entry of a code that is a whole number from 1 to the table's size.
template <std::size_t N>
const std::string* entryOf(const std::array<std::string, N>& table, double code) {
    if (!(code >= 1 && code <= static_cast<double>(N)) || code != std::floor(code)) return nullptr;
    return &table[static_cast<std::size_t>(code) - 1];
}

const std::array<std::string, 8> kRarities = {"A1", "A2", "A3", "B1", "B2", "C1", "C2", "C3"};

const std::array<std::string, 20> kKinds = {
    "Weibl.",  "Männl."_cp, "Riffb.",  "Drache", "Dämon"_cp, "Naturg.", "Insekt",
    "Landt.",  "Meer.",     "Dunkel.", "non",    "Riffb.",   "Weibl.",  "Männl."_cp,
    "Pflanze", "Drache",    "Styg.",   "Wald.",  "Seedr.",   "Dunkel."};

const std::array<std::string, 12> kColours = {"Him", "Erd", "Was", "Elm", "Roh", "Sty",
                                              "him", "erd", "was", "elm", "roh", "sty"};

std::string nameColumn(std::string_view name) {
    std::string column(name.substr(0, kNameWidth));
    column.resize(kNameWidth, ' ');
    return column;
}

}  // namespace

std::string_view rarityText(double code) {
    const std::string* text = entryOf(kRarities, code);
    return text ? std::string_view(*text) : "0";
}

std::string_view maxCountText(double code) {
    return code == 1 ? "Einmal." : "belieb.";
}

std::string_view kindText(double code) {
    const std::string* text = entryOf(kKinds, code);
    return text ? std::string_view(*text) : "non";
}

std::optional<std::string_view> colourText(double code) {
    const std::string* text = entryOf(kColours, code);
    if (!text) return std::nullopt;
    return *text;
}

std::optional<CardListRow> cardListRow(std::string_view line) {
    const std::vector<std::string_view> fields = cardFields(line);
    if (fields.size() < kRowFields) return std::nullopt;
    const std::optional<int16_t> type = fieldInt16(fields[f::Typ]);
    if (!type) return std::nullopt;
    std::array<double, 6> codes{};
    const std::array<int, 6> codeFields = {f::Selten, f::Max,    f::Geschlecht,
                                           f::Farbe1, f::Farbe2, f::Farbe3};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::optional<double> code = fieldNumber(fields[codeFields[i]]);
        if (!code) return std::nullopt;
        codes[i] = *code;
    }
    const auto [rarity, maxCount, kind, colour1, colour2, colour3] = codes;

    std::string row;
    row.reserve(line.size());
    bool first = true;
    auto column = [&row, &first](std::string_view text) {
        if (!first) row += '\t';
        first = false;
        row += text;
    };
    column(fields[f::Nummer]);
    column(nameColumn(fields[f::Name]));
    column(rarityText(rarity));
    column(maxCountText(maxCount));
    column(kindText(kind));
    column(fields[f::Gold]);
    // The first colour only knows the major colours 1-6.
    if (colour1 >= 1 && colour1 <= 6)
        if (const auto text = colourText(colour1)) column(*text);
    column(fields[f::Wert1]);
    if (const auto text = colourText(colour2)) column(*text);
    column(fields[f::Wert2]);
    column(colourText(colour3).value_or("non"));
    column(fields[f::Wert3]);
    column(fields[f::GFWert]);
    column(fields[f::SFWert]);
    return CardListRow{*type, std::move(row)};
}
