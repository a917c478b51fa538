/*
 * Builds a card's catalogue line by filling 31 slots with "0", placing each field the Card carries
 * at its fixed index, and joining the slots with TABs. The card number is zero-padded to four
 * digits.
 */
#include "tools/card.h"

#include <array>
#include <cstdio>

namespace demo {

namespace {

std::string fourDigits(int number) {
    char text[16];
    // %04d pads short numbers: 42 becomes "0042", while 12345 stays "12345". Sixteen characters
    // hold any int.
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

}  // namespace

std::string cardLine(const Card& card) {
    // Fields the program carries along without reading them hold "0".
    std::array<std::string, kCardFieldCount> fields;
    fields.fill("0");
    fields[0] = fourDigits(card.number);
    fields[1] = std::to_string(card.type);
    fields[2] = std::to_string(card.rarity);
    fields[3] = std::to_string(card.maxCount);
    fields[4] = card.name;
    fields[5] = std::to_string(card.kind);
    fields[6] = std::to_string(card.gold);
    fields[7] = card.description;
    fields[8] = std::to_string(card.first.code);
    fields[9] = std::to_string(card.first.value);
    fields[10] = std::to_string(card.second.code);
    fields[11] = std::to_string(card.second.value);
    fields[12] = std::to_string(card.third.code);
    fields[13] = std::to_string(card.third.value);
    // Slots 14, 15, 17, 19 to 22 and 26 to 29 are not assigned, so they keep "0".
    fields[16] = std::to_string(card.gfValue);
    fields[18] = card.gfText;
    fields[23] = std::to_string(card.sfValue);
    fields[24] = card.sfText;
    fields[25] = card.sfTextMore;
    fields[30] = card.special;

    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The separator goes only between fields, so 31 fields give 30 TABs and no trailing TAB.
        if (i > 0) line += '\t';
        line += fields[i];
    }
    return line;
}

}  // namespace demo
