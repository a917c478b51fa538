#include "deck/card_row.h"

#include <array>
#include <cmath>
#include <vector>

#include "gamedata/card_line.h"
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

namespace {

// The six code fields, read as numbers: rarity, maximum, kind and the three colours.
constexpr std::array<int, 6> kCodeFields = {f::Selten, f::Max,    f::Geschlecht,
                                            f::Farbe1, f::Farbe2, f::Farbe3};
using Codes = std::array<std::optional<double>, kCodeFields.size()>;

Codes codesOf(const std::vector<std::string_view>& fields) {
    Codes codes;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto field = static_cast<std::size_t>(kCodeFields[i]);
        if (field < fields.size()) codes[i] = fieldNumber(fields[field]);
    }
    return codes;
}

// The row's columns; a field beyond the line and a code that is nothing give
// an empty column.
std::string rowText(const std::vector<std::string_view>& fields, const Codes& codes,
                    std::size_t lineSize) {
    const auto field = [&fields](int number) {
        const auto index = static_cast<std::size_t>(number);
        return index < fields.size() ? fields[index] : std::string_view();
    };
    const auto& [rarity, maxCount, kind, colour1, colour2, colour3] = codes;

    std::string row;
    row.reserve(lineSize);
    bool first = true;
    auto column = [&row, &first](std::string_view text) {
        if (!first) row += '\t';
        first = false;
        row += text;
    };
    // A code column: empty without a code, left out (with its TAB) when the
    // code has no text of its own.
    auto codeColumn = [&column](const std::optional<double>& code, auto text) {
        if (!code) return column("");
        if (const std::optional<std::string_view> shown = text(*code)) column(*shown);
    };
    column(field(f::Nummer));
    column(nameColumn(field(f::Name)));
    codeColumn(rarity, [](double code) { return std::optional(rarityText(code)); });
    codeColumn(maxCount, [](double code) { return std::optional(maxCountText(code)); });
    codeColumn(kind, [](double code) { return std::optional(kindText(code)); });
    column(field(f::Gold));
    // The first colour only knows the major colours 1-6.
    codeColumn(colour1, [](double code) {
        return code >= 1 && code <= 6 ? colourText(code) : std::nullopt;
    });
    column(field(f::Wert1));
    codeColumn(colour2, colourText);
    column(field(f::Wert2));
    codeColumn(colour3,
               [](double code) { return std::optional(colourText(code).value_or("non")); });
    column(field(f::Wert3));
    column(field(f::GFWert));
    column(field(f::SFWert));
    return row;
}

}  // namespace

std::optional<CardListRow> cardListRow(std::string_view line) {
    const std::vector<std::string_view> fields = cardFields(line);
    if (fields.size() < kRowFields) return std::nullopt;
    const std::optional<int16_t> type = fieldInt16(fields[f::Typ]);
    if (!type) return std::nullopt;
    const Codes codes = codesOf(fields);
    for (const std::optional<double>& code : codes)
        if (!code) return std::nullopt;
    return CardListRow{*type, rowText(fields, codes, line.size())};
}

std::string cardListRowOrBlanks(std::string_view line) {
    const std::vector<std::string_view> fields = cardFields(line);
    return rowText(fields, codesOf(fields), line.size());
}
