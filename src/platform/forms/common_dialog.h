#pragma once

#include <string>

#include "platform/forms/control.h"

namespace platform {

struct CommonDialogState {
    std::string fileName;
    std::string filter;
    bool cancelError = false;
};

// The open and save file dialog of one window. Values that a command does not
// set keep what the dialog last held.
class CommonDialog : public StatefulControl<CommonDialogState> {
  public:
    CommonDialog(Form& form, std::string name, int index = -1);

    const std::string& fileName() const;
    void setFileName(std::string value);
    const std::string& filter() const;
    void setFilter(std::string value);
    bool cancelError() const;
    void setCancelError(bool value);

    // Show the dialog. On confirm the file name becomes the chosen full path.
    // A cancel leaves it "" and, with cancel-as-error, raises error 32755.
    void showOpen();
    void showSave();

  private:
    void show(bool save);
};

}  // namespace platform
