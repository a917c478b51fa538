#pragma once

#include "platform/forms/hosts.h"

namespace qtfront {

// Picture files decoded by Qt's image readers (JPEG, PNG, GIF, BMP and more).
// A reader that can cut (the JPEG reader does) decodes only the part that can
// show, straight into the model's pixels; another reader's image is cut after.
class QtPictureDecoder : public platform::PictureDecoder {
  public:
    platform::PicturePtr decode(std::string_view bytes, platform::PictureArea shown) override;
};

}  // namespace qtfront
