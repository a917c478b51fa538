#pragma once

// A card line of the catalogue: TAB-separated fields numbered from 0, the card
// id in its first four characters. Readers take a line as it comes: a field the
// line lacks reads as empty, a number field that holds no number gives nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields a card line is made of.
namespace card_field {
inline constexpr int Nummer = 0;
inline constexpr int Typ = 1;
inline constexpr int Selten = 2;
inline constexpr int Max = 3;
inline constexpr int Name = 4;
inline constexpr int Geschlecht = 5;
inline constexpr int Gold = 6;
inline constexpr int Beschreibung = 7;
inline constexpr int Farbe1 = 8;
inline constexpr int Wert1 = 9;
inline constexpr int Farbe2 = 10;
inline constexpr int Wert2 = 11;
inline constexpr int Farbe3 = 12;
inline constexpr int Wert3 = 13;
inline constexpr int GFWert = 16;
inline constexpr int GFBeschreibung = 18;
inline constexpr int SFWert = 23;
inline constexpr int SFBeschreibung = 24;
inline constexpr int SFBeschreibung2 = 25;
inline constexpr int Spezial = 30;
}  // namespace card_field

// The card id: the first four characters, or the whole line when it is shorter.
std::string_view cardId(std::string_view line);

// Every field, split at each TAB; views into the line.
std::vector<std::string_view> cardFields(std::string_view line);
// One field; empty when the line has fewer fields.
std::string_view cardField(std::string_view line, int field);

// A field read as a number (blanks around it allowed); nothing when it is no
// number or too large for one.
std::optional<double> fieldNumber(std::string_view field);

// A field as a 16-bit whole number, rounded half to even; nothing when the
// field is no number or the rounded value lies outside 16 bits.
std::optional<int16_t> fieldInt16(std::string_view field);
// The card type (field 1) and the maximum number of copies (field 3) so.
std::optional<int16_t> cardType(std::string_view line);
std::optional<int16_t> cardMaxCount(std::string_view line);
