/*
 * Builds the 256-entry byte table once, at static initialization, and maps every byte of a line
 * through it.
 */
#include "shell/modMain.h"

#include <array>

namespace {

std::array<char, 256> makeRotationTable() {
    std::array<char, 256> table{};
    for (int code = 0; code < 256; ++code) {
        int rotated = code;
        if (code >= 'A' && code <= 'Z') rotated = (code - 'A' + 13) % 26 + 'A';
        if (code >= 'a' && code <= 'z') rotated = (code - 'a' + 13) % 26 + 'a';
        table[code] = static_cast<char>(rotated);
    }
    return table;
}

const std::array<char, 256> kRotation = makeRotationTable();

}  // namespace

std::string fctZeileUmwandeln(std::string_view strZeile) {
    std::string result(strZeile);
    // The cast keeps bytes above 127 from indexing negatively; they map to themselves.
    for (char& c : result) c = kRotation[static_cast<unsigned char>(c)];
    return result;
}
