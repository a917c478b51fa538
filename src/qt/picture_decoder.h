#pragma once

#include "platform/forms/hosts.h"

namespace qtfront {

// Picture files decoded by Qt's image readers (JPEG, PNG, GIF, BMP and more).
class QtPictureDecoder : public platform::PictureDecoder {
  public:
    platform::PicturePtr decode(std::string_view bytes) override;
};

}  // namespace qtfront
