#pragma once

#include <functional>

#include "platform/forms/hosts.h"

namespace qtfront {

// Message boxes as real QMessageBox dialogs: the request's title, its icon (none
// unless asked for), OK or Yes/No with Yes as the default button.
class QtMessageBoxHost : public platform::MessageBoxHost {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest& request) override;

    // Runs once the box has closed (the front end gives the focus back).
    std::function<void()> afterClose;
};

}  // namespace qtfront
