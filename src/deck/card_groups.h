#pragma once

// The card groups (Kartengruppe) 0 to 6 that the group options of the deck
// windows select, and the one test of which card types a group holds.

#include <array>
#include <cstdint>

inline constexpr int kKartengruppen = 7;

// The option captions as stored ("&&" shows as one "&"), group 0 first.
extern const std::array<const char*, kKartengruppen> kKartengruppeCaptions;

// True when the card type belongs to the group: group 0 holds every type,
// 1 "Helden" types 1-2, 2 "D&DN" 3-8, 3 "Kreaturen" 13-14, 4 "Artefakte" 11-12,
// 5 "Aurikel" 9-10, 6 "Elementare" 15-16; any other group number holds none.
bool fctKarteInGruppe(int16_t intFilter, int16_t intTyp);
