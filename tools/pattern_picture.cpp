/*
 * Draws test pictures pixel by pixel in ARGB32 and converts them to the requested format when
 * needed, or encodes them into file bytes in memory. Red rises with x, green rises with y, and
 * blue follows x XOR y; grain adds the same fixed noise to all three channels.
 */
#include "tools/pattern_picture.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstdint>
#include <stdexcept>

namespace demo {

namespace {

// A small grain of its own for every pixel, the same on every run.
int grain(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeps the low six bits, so the grain lies between -32 and 31.
    return static_cast<int>(h & 63) - 32;
}

int channel(int value) {
    // Clamps to 0 to 255 after the grain has been added.
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

}  // namespace

QImage drawPatternPicture(int width, int height, QImage::Format format) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int g = grain(x, y);
            // Alpha starts at 64 at (0, 0), rises to 255 and wraps every 192 steps of x + y.
            const int alpha = format == QImage::Format_ARGB32 ? 64 + (x + y) % 192 : 255;
            // For width 256, x = 255 gives red 65025 / 256 = 254 before grain.
            row[x] = qRgba(channel((x * 255) / width + g), channel((y * 255) / height - g),
                           channel(((x ^ y) & 255) + g / 2), alpha);
        }
    }
    return format == QImage::Format_ARGB32 ? image : image.convertToFormat(format);
}

QByteArray patternPictureFile(int width, int height, const char* fileFormat,
                              QImage::Format format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, fileFormat);
    // If the writer cannot produce fileFormat, this throws instead of returning an empty array.
    if (!writer.write(drawPatternPicture(width, height, format)))
        throw std::runtime_error("the pattern picture could not be written");
    return bytes;
}

}  // namespace demo
