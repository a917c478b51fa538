/*
 * Keeps the group captions and each group's range of card types, which fctKarteInGruppe tests a
 * card type against.
 */
#include "deck/card_groups.h"

const std::array<const char*, kKartengruppen> kKartengruppeCaptions = {
    "Alle", "Helden", "D&&DN", "Kreaturen", "Artefakte", "Aurikel", "Elementare"};

namespace {

struct TypeRange {
    int16_t first, last;
};

// The types of groups 1 to 6.
constexpr std::array<TypeRange, kKartengruppen - 1> kGroupTypes = {
    {{1, 2}, {3, 8}, {13, 14}, {11, 12}, {9, 10}, {15, 16}}};

}  // namespace

bool fctKarteInGruppe(int16_t intFilter, int16_t intTyp) {
    if (intFilter == 0) return true;
    // Groups out of range fail before the table is indexed. Group 2 with type 5 reads the range
    // 3..8 and holds it.
    if (intFilter < 1 || intFilter >= kKartengruppen) return false;
    const TypeRange& types = kGroupTypes[intFilter - 1];
    return intTyp >= types.first && intTyp <= types.last;
}
