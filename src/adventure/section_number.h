#pragma once

#include <cstdint>
#include <string_view>

class frmAbenteuerbuilder;

// A section number as the editor makes one: four decimal digits, 1000 to
// 9999, with nothing before or after them. Texts that merely pass the numeric
// test with four characters (0123, -100, 9e99, " 123", 12.5) are no section
// numbers: their rows would not be keyed by the number.
constexpr bool isSectionNumberText(std::string_view text) {
    if (text.size() != 4 || text.front() == '0') return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The smallest number above the shown one that fctSchonVorhanden reports as
// free, found in one pass over the table rather than one pass per number
// tried. Running past the 16-bit range is an overflow, as counting up would be.
int16_t firstFreeSectionNumberAbove(frmAbenteuerbuilder& editor, int16_t shown);
