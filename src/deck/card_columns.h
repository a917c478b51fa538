#pragma once

// The fourteen columns of the card lists: the heading caption over each column
// and the card-line field whose stored text a click on the heading sorts by.

#include <array>

struct CardColumn {
    const char* caption;
    int field;
};

inline constexpr int kCardColumnCount = 14;

inline constexpr std::array<CardColumn, kCardColumnCount> kCardColumns = {{
    {"Nummer", 0},
    {"Name", 4},
    {"Selten", 2},
    {"Max", 3},
    {"Geschl.", 5},
    {"Gold", 6},
    {"1.Farbe", 8},
    {"1.Wert", 9},
    {"2.Farbe", 10},
    {"2.Wert", 11},
    {"3.Farbe", 12},
    {"3.Wert", 13},
    {"GF-Wert", 16},
    {" SF-Wert", 23},
}};
