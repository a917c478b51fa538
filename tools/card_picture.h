#pragma once

// The demo cards' pictures, drawn with Qt's painter at build time: a card of
// 190 x 265 pixels that shows the card's name, its group and kind, its colours
// and values, its number and gold, saved as a JPEG file per card.

#include <QImage>
#include <string_view>

#include "tools/card.h"

namespace demo {

inline constexpr int kPictureWidth = 190;
inline constexpr int kPictureHeight = 265;

// Needs a QGuiApplication (for the fonts).
QImage drawCardPicture(const Card& card);

// Writes "Karten/karte_<id>.jpg" below the program folder for every demo card.
void writeCardPictures(std::string_view programFolder);

}  // namespace demo
