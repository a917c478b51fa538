#pragma once

// A card of the Quelmark catalogue as the generator describes it, and its
// catalogue line: 31 TAB-separated fields in plain text.

#include <string>

namespace demo {

// A colour slot of a card: the colour code and the value beside it.
struct CardColour {
    int code = 0;
    int value = 0;
};

struct Card {
    int number = 0;    // four decimal digits; the card id
    int type = 0;      // 1-16
    int rarity = 0;    // 1-8
    int maxCount = 0;  // 1 = once only; 1-8 also weigh the deck strength
    std::string name;
    int kind = 0;  // 0-20
    int gold = 0;
    std::string description;
    CardColour first;   // codes 1-6
    CardColour second;  // codes 1-12
    CardColour third;   // codes 1-12
    int gfValue = 0;
    std::string gfText;
    int sfValue = 0;
    std::string sfText;
    std::string sfTextMore;  // second part of the SF text, may be empty
    std::string special;
};

inline constexpr int kCardFieldCount = 31;

// The plain (untransformed) catalogue line of a card.
std::string cardLine(const Card& card);

}  // namespace demo
