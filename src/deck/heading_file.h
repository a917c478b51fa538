#pragma once

// The heading-position file "ueberschrift.txt" in the program folder: plain
// Windows-1252 text with CR LF line ends, fourteen lines, line n the left
// position in twips of column heading n - 1 of the deck builder's catalogue
// list, written as a whole number with a blank before a value of 0 or more
// and a minus sign before a negative one (" 840", "-20").
// This module knows no window: it turns positions into the file's bytes and
// the file's bytes into positions.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "deck/card_columns.h"
#include "platform/textfile.h"

// No heading file comes near this size; a larger one is not read.
inline constexpr platform::FileSizeBound kHeadingFileBound{1};

using HeadingPositions = std::array<double, kCardColumnCount>;
// What a file gives: a position for each of its first fourteen lines that
// holds one; nothing for a line that is missing or holds no whole number.
using ReadHeadingPositions = std::array<std::optional<double>, kCardColumnCount>;

// The file's path below a program folder ("/" separated).
std::string headingFilePath(std::string_view programFolder);

// One line as a position: a whole number with blanks around it allowed;
// nothing for any other text, and for a number beyond any place on a form.
std::optional<double> headingPosition(std::string_view line);

// The positions of a file's bytes; lines after the fourteenth are not read.
ReadHeadingPositions parseHeadingFile(std::string_view bytes);
// The positions of the file; nothing when there is no such file or it cannot
// be read.
std::optional<ReadHeadingPositions> readHeadingFile(std::string_view path);

// The file's text: one line per position, each rounded to a whole number.
std::string headingFileText(const HeadingPositions& positions);
// Replaces the file with the positions in one step: a failed save leaves the
// old file as it was. Raises the run-time error that stopped it.
void writeHeadingFile(std::string_view path, const HeadingPositions& positions);
