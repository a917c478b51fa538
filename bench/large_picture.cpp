/*
 * Writes one code-drawn JPEG, made once per process, as the picture file of each card in the first
 * rows. Each card id is taken from the first four characters of its row, and the picture's folders
 * are created as needed. The destructor removes those files again, ignoring errors, but leaves the
 * folders in place.
 */
#include "large_picture.h"

#include <fstream>

#include "deck/card_panel.h"
#include "deck/frmDeckbuilder.h"
#include "platform/filesystem.h"
#include "tools/pattern_picture.h"

namespace bench {

const QByteArray& largePictureFile() {
    static const QByteArray bytes =
        demo::patternPictureFile(kLargePictureSide, kLargePictureSide, "JPEG");
    return bytes;
}

LargeCardPictures::LargeCardPictures(const frmDeckbuilder& builder, int rows) {
    const QByteArray& bytes = largePictureFile();
    for (int row = 0; row < rows; ++row) {
        paths_.push_back(
            platform::nativePath(cardPicturePath(builder.lstKartenliste.list(row).substr(0, 4))));
        std::filesystem::create_directories(paths_.back().parent_path());
        std::ofstream(paths_.back(), std::ios::binary).write(bytes.constData(), bytes.size());
    }
}

LargeCardPictures::~LargeCardPictures() {
    std::error_code ignored;
    for (const std::filesystem::path& path : paths_) std::filesystem::remove(path, ignored);
}

}  // namespace bench
