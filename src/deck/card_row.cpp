#include "deck/card_row.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The fields the row reads, 0 to 23, as views into the line; a field the line
// lacks is empty.
struct RowFields {
    std::array<std::string_view, kRowFields> text{};
    std::size_t count = 0;  // how many of them the line has
};

// The TABs of the line up to the end of field 23, found eight bytes at a
// time: a card line is mostly short fields between a few long texts.
RowFields rowFields(std::string_view line) {
    RowFields fields;
    std::size_t start = 0;
    const auto cutAt = [&](std::size_t tab) {
        fields.text[fields.count++] = line.substr(start, tab - start);
        start = tab + 1;
        return fields.count == kRowFields;
    };
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
        for (; at + 8 <= line.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data() + at, 8);
            const std::uint64_t x = word ^ (kOnes * '\t');
            // The high bit of every byte that was a TAB, of no other.
            std::uint64_t tabs = ~(((x & kLow7) + kLow7) | x | kLow7);
            for (; tabs != 0; tabs &= tabs - 1)
                if (cutAt(at + static_cast<std::size_t>(std::countr_zero(tabs)) / 8)) return fields;
        }
    }
    for (; at < line.size(); ++at)
        if (line[at] == '\t' && cutAt(at)) return fields;
    fields.text[fields.count++] = line.substr(start);
    return fields;
}

// The six code fields, read as numbers: rarity, maximum, kind and the three colours.
constexpr std::array<int, 6> kCodeFields = {f::Selten, f::Max,    f::Geschlecht,
                                            f::Farbe1, f::Farbe2, f::Farbe3};
using Codes = std::array<std::optional<double>, kCodeFields.size()>;

Codes codesOf(const RowFields& fields) {
    Codes codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = fieldNumber(fields.text[static_cast<std::size_t>(kCodeFields[i])]);
    return codes;
}

// Appends the row's columns; a field beyond the line and a code that is
// nothing give an empty column.
void appendRowText(std::string& row, const RowFields& fields, const Codes& codes) {
    const auto field = [&fields](int number) {
        return fields.text[static_cast<std::size_t>(number)];
    };
    const auto& [rarity, maxCount, kind, colour1, colour2, colour3] = codes;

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
    const std::string_view name = field(f::Name).substr(0, kNameWidth);
    column(name);
    row.append(kNameWidth - name.size(), ' ');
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
}

// A row made on its own holds no more than its text.
std::string exactly(std::string row) {
    row.shrink_to_fit();
    return row;
}

}  // namespace

std::optional<int16_t> appendCardListRow(std::string_view line, std::string& rows) {
    const RowFields fields = rowFields(line);
    if (fields.count < kRowFields) return std::nullopt;
    const std::optional<int16_t> type = fieldInt16(fields.text[f::Typ]);
    if (!type) return std::nullopt;
    const Codes codes = codesOf(fields);
    for (const std::optional<double>& code : codes)
        if (!code) return std::nullopt;
    appendRowText(rows, fields, codes);
    return type;
}

std::optional<CardListRow> cardListRow(std::string_view line) {
    std::string row;
    const std::optional<int16_t> type = appendCardListRow(line, row);
    if (!type) return std::nullopt;
    return CardListRow{*type, exactly(std::move(row))};
}

std::string cardListRowOrBlanks(std::string_view line) {
    const RowFields fields = rowFields(line);
    std::string row;
    appendRowText(row, fields, codesOf(fields));
    return exactly(std::move(row));
}
