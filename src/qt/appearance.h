#pragma once

// Geometry, fonts, colours, pictures and mouse pointers of the forms, as Qt
// takes them.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <optional>

#include "platform/forms/types.h"

namespace qtfront {

int toPixels(platform::Twips twips);
QRect toPixelRect(platform::Twips left, platform::Twips top, platform::Twips width,
                  platform::Twips height);

// The font families the forms name, mapped onto fonts this system has.
QFont toQFont(const platform::Font& font);

// &H00BBGGRR as it is; a system colour &H800000nn as the application palette's
// colour for that role; nothing for a system colour without a fitting role.
std::optional<QColor> toQColor(platform::Color color);
// Sets a palette role when the colour resolves; leaves the style's colour otherwise.
void setPaletteColor(QPalette& palette, QPalette::ColorRole role, platform::Color color);

// The picture as an image over the model's own pixels, without a copy; a
// null image for no picture.
QImage toQImage(const platform::PicturePtr& picture);

// The cursor a mouse pointer value asks for; nothing for the default pointer.
std::optional<Qt::CursorShape> toCursorShape(platform::MousePointer pointer);

}  // namespace qtfront
