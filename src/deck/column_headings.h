#pragma once

// The column headings over the card lists of the deck windows, and the
// heading-position file "ueberschrift.txt" in the program folder that places
// them: fourteen lines, line n the left position in twips of heading n - 1.

#include <array>
#include <optional>
#include <string_view>

#include "deck/card_columns.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

using HeadingLefts = std::array<platform::Twips, kCardColumnCount>;

// Design: the fourteen heading labels in the frame, captions from the column
// table, in Courier New 8.25, at the given left positions and top.
void designColumnHeadings(platform::ControlArray<platform::Label>& headings, platform::Frame& frame,
                          const HeadingLefts& lefts, platform::Twips top);

// One line of the file as a position: a whole number with blanks around it
// allowed; nothing for any other text.
std::optional<platform::Twips> headingPosition(std::string_view line);

// Places the headings from the file of the program folder. Without the file
// they stay where they are; so does every heading whose line is missing or no
// whole number, and all of them when the file cannot be read. Lines after the
// fourteenth are not read.
void readHeadingPositions(platform::ControlArray<platform::Label>& headings);
