#pragma once

// The column headings over the card lists of the deck windows, placed from the
// heading-position file (deck/heading_file.h) in the program folder.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "deck/card_columns.h"
#include "deck/catalogue_lines.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

using HeadingLefts = std::array<platform::Twips, kCardColumnCount>;

// Design: the fourteen heading labels in the frame, captions from the column
// table, in Courier New 8.25, at the given left positions and top.
void designColumnHeadings(platform::ControlArray<platform::Label>& headings, platform::Frame& frame,
                          const HeadingLefts& lefts, platform::Twips top);

// Places the headings from the file of the program folder. Without the file
// they stay where they are; so does every heading whose line is missing or no
// whole number, and all of them when the file cannot be read.
void readHeadingPositions(platform::ControlArray<platform::Label>& headings);
// Stores the headings' positions in the file of the program folder, replacing
// it in one step. Raises the run-time error that stopped it, with the old file
// as it was.
void writeHeadingPositions(const platform::ControlArray<platform::Label>& headings);

// The column sort behind a heading click: sorts the card lines by the stored
// text of the field and then runs the refill of the list, with the form's
// hourglass pointer meanwhile.
void sortCardList(platform::Form& form, std::vector<std::string>& lines, int field,
                  const std::function<void()>& refill);
// The same for the deck builder's catalogue, each line's decoded parts moved with it.
void sortCardList(platform::Form& form, CatalogueLines& lines, int field,
                  const std::function<void()>& refill);
