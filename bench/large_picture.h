#pragma once

// A photograph of 5000 x 5000 pixels drawn by code (2.6 MB as a JPEG, 95 MB
// decoded), as the card picture of the deck builder's first rows.

#include <QByteArray>
#include <filesystem>
#include <vector>

class frmDeckbuilder;

namespace bench {

inline constexpr int kLargePictureSide = 5000;

// The photograph's JPEG file, drawn once per process.
const QByteArray& largePictureFile();

// While it lives, the photograph is the picture of the cards in the first
// rows of the deck builder's catalogue list.
class LargeCardPictures {
  public:
    LargeCardPictures(const frmDeckbuilder& builder, int rows);
    ~LargeCardPictures();
    LargeCardPictures(const LargeCardPictures&) = delete;
    LargeCardPictures& operator=(const LargeCardPictures&) = delete;

  private:
    std::vector<std::filesystem::path> paths_;
};

}  // namespace bench
