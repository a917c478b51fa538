#pragma once

// The row of a card in the card lists (Kartenlistenzeile): the card line's
// fields decoded into short column texts joined by TABs. The catalogue list of
// the deck builder and the deck detail view show the same rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CardListRow {
    int16_t Kartentyp;  // field 1, for the group test
    std::string Zeile;
};

// The row of a card line: number; name made 20 characters long; rarity; "Einmal."
// or "belieb."; kind; gold; first colour (left out with its TAB unless 1-6) and
// value; second colour (left out with its TAB unless 1-12) and value; third
// colour ("non" unless 1-12) and value; GF value; SF value. Nothing when the
// line cannot be decoded: fewer than 24 fields, a type that is no number or lies
// outside 16 bits, or a rarity, maximum, kind or colour code that is no number.
std::optional<CardListRow> cardListRow(std::string_view line);
// The same decoding into a buffer of rows: appends the line's row and gives its
// type; appends nothing and gives nothing when the line cannot be decoded.
std::optional<int16_t> appendCardListRow(std::string_view line, std::string& rows);
// The same row for any line, as the detail view shows the cards of a deck: a
// field the line lacks, and a code that is no number, show as an empty column.
std::string cardListRowOrBlanks(std::string_view line);

// The column texts of the codes, with their fallbacks.
std::string_view rarityText(double code);                 // 1-8 "A1" ... "C3", else "0"
std::string_view maxCountText(double code);               // 1 "Einmal.", else "belieb."
std::string_view kindText(double code);                   // 1-20, else "non"
std::optional<std::string_view> colourText(double code);  // 1-12, else nothing
