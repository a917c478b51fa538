#include "qt/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <memory>

namespace qtfront {

namespace {

// Pixels of RGB32 are those of ARGB32 with an opaque alpha: the model's own.
bool isModelFormat(QImage::Format format) {
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
}

// The model's picture of an image a reader made itself: its top left part
// within the area, converted when its pixels are of another kind.
std::shared_ptr<platform::Picture> shownPartOf(const QImage& image, platform::PictureArea shown) {
    QImage part = image.copy(0, 0, std::min(image.width(), shown.width),
                             std::min(image.height(), shown.height));
    if (!isModelFormat(part.format())) part = part.convertToFormat(QImage::Format_ARGB32);
    auto picture = std::make_shared<platform::Picture>();
    picture->width = part.width();
    picture->height = part.height();
    picture->argb.resize(static_cast<std::size_t>(part.width()) * part.height());
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(picture->argb.data() + static_cast<std::size_t>(y) * part.width(),
                    part.constScanLine(y), static_cast<std::size_t>(part.width()) * 4);
    return picture;
}

}  // namespace

platform::PicturePtr QtPictureDecoder::decode(std::string_view bytes, platform::PictureArea shown) {
    shown = {std::max(shown.width, 1), std::max(shown.height, 1)};
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();  // from the header, when the format tells it
    if (!size.isValid()) {
        const QImage whole = reader.read();
        return whole.isNull() ? nullptr : shownPartOf(whole, shown);
    }
    const QRect part = QRect(0, 0, shown.width, shown.height).intersected(QRect(QPoint(), size));
    if (part.size() != size) reader.setClipRect(part);

    // The reader writes into an image of the part's size and format where it
    // finds one: the JPEG reader does, so the pixels come straight into the picture.
    auto picture = std::make_shared<platform::Picture>();
    picture->width = part.width();
    picture->height = part.height();
    picture->argb.resize(static_cast<std::size_t>(part.width()) * part.height());
    auto* pixels = reinterpret_cast<uchar*>(picture->argb.data());
    QImage image(pixels, part.width(), part.height(), part.width() * 4, QImage::Format_RGB32);
    if (!reader.read(&image)) return nullptr;
    if (image.constBits() == pixels) return picture;
    return shownPartOf(image, shown);
}

}  // namespace qtfront
