#pragma once

// Pictures of any size drawn by code, for the tests and benchmarks of large
// card pictures: every pixel has a colour of its own position, with a grain
// that makes the file as hard to pack and to decode as a photograph's.

#include <QByteArray>
#include <QImage>

namespace demo {

// The picture in pixels of the given kind (RGB32, ARGB32 with an alpha that
// changes across it, Grayscale8).
QImage drawPatternPicture(int width, int height, QImage::Format format = QImage::Format_RGB32);

// The picture as the bytes of a file of the format ("JPEG", "PNG").
QByteArray patternPictureFile(int width, int height, const char* fileFormat,
                              QImage::Format format = QImage::Format_RGB32);

}  // namespace demo
