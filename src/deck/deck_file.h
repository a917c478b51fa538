#pragma once

// The deck file (*.dec, *.eig, *.geg): plain Windows-1252 text with CR LF line
// ends, without the line transform.
//   lines 1-6  TAB and a header value: id, name, description, use ("eig" or
//              "geg"), mode ("adv" or "duell"), the marker "Rizurovare"
//   line 7     the leader's card id, TAB, "A"
//   then       card id, TAB, number of copies: one line per catalogue line in
//              the catalogue's order, zero counts included
// Reading a count line: "A" or "a" is one leader; a number n gives n copies,
// rounded as (n - 1) to a 16-bit whole number, half to even, plus one.
// This module knows no window: it turns a deck into the file's bytes and the
// file's bytes into a deck.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/deck_entries.h"
#include "platform/textfile.h"

// No deck file comes near this size; a larger file is refused unread.
inline constexpr platform::FileSizeBound kDeckFileBound{16};

struct DeckHeader {
    std::string id;
    std::string name;
    std::string description;  // line breaks as CR LF
    std::string use;
    std::string mode;
};

// ".dec" for mode "adv"; otherwise ".eig" for use "eig", else ".geg".
std::string deckFileExtension(std::string_view mode, std::string_view use);
// The path with the extension appended, unless its last four characters are
// the extension in any mix of capitals and small letters.
std::string withDeckFileExtension(std::string_view path, std::string_view extension);
// True when the name ends in "dec", "eig" or "geg", in any mix of capitals and
// small letters.
bool isDeckFileName(std::string_view path);

// The file's text. Header values are written without blanks at their ends,
// a line break as a lone LF and a TAB as a blank, so each keeps its line.
// The first leader of the deck is the leader line. Count lines: a card is
// counted on the first catalogue line of its id (later lines of the same id
// get 0); the leader's card has no count line unless the deck holds plain
// copies of it as well, which are counted there; cards the catalogue lacks
// are counted after the catalogue's lines, in the order of their first copy
// that the leader line does not hold.
std::string deckFileText(const DeckHeader& header, const std::vector<std::string>& catalogue,
                         const Deck& deck);
// Why "&Laden" would refuse a deck file's text; nothing when it loads again.
// A deck the deck builder holds gives a text the reader refuses only when it
// holds more copies than a deck file may (kMostDeckEntries).
enum class DeckFileRefusal { TooManyCards, TooLarge };
std::optional<DeckFileRefusal> loadRefusalOf(std::string_view text);
// The sentence that names the size a deck file may have.
std::string largestDeckFileText();
// Replaces the file with the deck's text in one step: a failed save leaves the
// old file as it was. Raises the run-time error that stopped it.
void writeDeckFile(std::string_view path, const DeckHeader& header,
                   const std::vector<std::string>& catalogue, const Deck& deck);

// One count line as read.
struct DeckFileCard {
    std::string id;  // the first four characters of the line
    bool leader = false;
    int copies = 0;  // 1 for a leader; lines that give no copy are left out
};

enum class DeckFileKind {
    Deck,      // read whole and sound
    Empty,     // no byte at all
    NotADeck,  // does not follow the layout
};

struct DeckFileRead {
    DeckFileKind kind = DeckFileKind::NotADeck;
    DeckHeader header;  // line breaks as CR LF
    std::vector<DeckFileCard> cards;
};

// A file that is not a deck: the first line shorter than 2 characters (but
// the TAB alone, a deck saved with an empty id, is one), an end within the six
// header lines, one of the header lines 1 to 5 without a TAB, a count line of
// 5 characters or more without a TAB, a count that is neither "A"/"a" nor a
// number, a count beyond 16 bits, or more copies in all than a deck may hold
// (kMostDeckEntries). Count lines shorter than 5 characters, and those whose id
// (before the TAB) is shorter than 4, are skipped.
DeckFileRead parseDeckFile(std::string_view bytes);
// Reads the file and parses it; raises the run-time error of a file that
// cannot be read.
DeckFileRead readDeckFile(std::string_view path);
