#pragma once

// The rows of the editor's section list. A row starts with the section
// number, so its first four characters are the section's key; each producer
// of rows writes its own form of the row, built here.

#include <cstdint>
#include <string>
#include <string_view>

// The comment as it stands in a row: padded with blanks to 15 characters or
// cut to its first 15.
std::string commentColumn(std::string_view comment);

// A row of a section read from an adventure file: column 0 as read, the
// comment column, and the first 50 characters of column 1 as read.
std::string loadedRow(std::string_view column0, std::string_view comment, std::string_view column1);

// A row of a newly created section: the number text and the story trimmed of
// blanks at both ends, the story not cut.
std::string createdRow(std::string_view numberText, std::string_view comment,
                       std::string_view story);

// A row rewritten by the comment or story commit: the number in decimal
// digits, the comment column, and the story box text trimmed of blanks.
std::string committedRow(int16_t number, std::string_view comment, std::string_view story);

// A row rebuilt after renumbering: the number and the whole stored story,
// without a comment column.
std::string renumberedRow(int32_t number, std::string_view story);
