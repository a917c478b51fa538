#pragma once

// The one text order of every sorted list and combo box: case-insensitive,
// umlauts and accented letters next to their base letters, "ß" as "ss", "æ" as "ae",
// "œ" as "oe"; control characters and blank < punctuation and symbols (in code order)
// < digits < letters; a text before every longer text it begins. Texts equal but for
// accents put the unaccented letter first (at the first letter that differs).

#include <string>
#include <string_view>

namespace platform {

// < 0, 0 or > 0. Texts that compare equal keep their order of insertion.
int compareListText(std::string_view a, std::string_view b);

// The text's key in that order: two keys compare byte by byte (as strings do)
// as compareListText compares their texts. Made once per text, it spares a
// long sort the list order's work at every comparison.
std::string listSortKey(std::string_view text);
// The key of the text's first collation elements (one per byte, two for a
// letter written out as two), at most `mostElements` of them, added at the
// end of `keys`; true when that is the whole text's key. A key cut short
// orders its text as the whole key would before or after every text whose
// key differs from it within their common length; where the two agree, only
// the texts can tell.
bool appendListSortKey(std::string& keys, std::string_view text, std::size_t mostElements);

}  // namespace platform
