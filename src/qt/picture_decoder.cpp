#include "qt/picture_decoder.h"

#include <QByteArray>
#include <QImage>
#include <cstring>
#include <memory>

namespace qtfront {

platform::PicturePtr QtPictureDecoder::decode(std::string_view bytes) {
    const QImage read = QImage::fromData(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (read.isNull()) return nullptr;
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    auto picture = std::make_shared<platform::Picture>();
    picture->width = image.width();
    picture->height = image.height();
    picture->argb.resize(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(picture->argb.data() + static_cast<std::size_t>(y) * image.width(),
                    image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
    return picture;
}

}  // namespace qtfront
