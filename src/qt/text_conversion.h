#pragma once

// Text at the boundary between the forms (Windows-1252, CR LF line ends) and
// the widgets (QString, "\n" line breaks).

#include <QString>
#include <string>
#include <string_view>

namespace qtfront {

QString toQString(std::string_view cp1252);
std::string fromQString(const QString& text);

// A multi-line text as a text box shows it: CR LF, a lone CR and a lone LF each
// become one line break; the first CR of CR CR LF is dropped.
QString toDisplayText(std::string_view cp1252);
// What the user typed into a multi-line box: every line break becomes CR LF.
std::string fromDisplayText(const QString& text);
// Caret positions between the two forms of the same text.
int displayPosition(std::string_view cp1252, int modelPosition);
int modelPosition(std::string_view cp1252, int displayPosition);

// The part of a text that a widget showing it on a line or two can show at
// all (a label, a list row, a window title): laying out megabytes that nobody
// can see would freeze the window. The model keeps the whole text.
inline constexpr std::size_t kMostShownCharacters = 20000;
std::string_view shownPart(std::string_view cp1252);

// A list row as a list shows it: a TAB advances to the next multiple of eight
// character cells, CR and LF show as a blank.
QString toListRowText(std::string_view cp1252);
// The same row with its TABs kept, for painting at the list's tab stops.
QString toTabbedRowText(std::string_view cp1252);

}  // namespace qtfront
