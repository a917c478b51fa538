#pragma once

// The one text order of every sorted list and combo box: case-insensitive,
// umlauts and accented letters next to their base letters, "ß" as "ss", "æ" as "ae",
// "œ" as "oe"; control characters and blank < punctuation and symbols (in code order)
// < digits < letters; a text before every longer text it begins. Texts equal but for
// accents put the unaccented letter first (at the first letter that differs).

#include <string_view>

namespace platform {

// < 0, 0 or > 0. Texts that compare equal keep their order of insertion.
int compareListText(std::string_view a, std::string_view b);

}  // namespace platform
