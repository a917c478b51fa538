#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/forms/hosts.h"

namespace qtfront {

// Where the file dialog starts and what it lists, read from a request.
struct FileDialogStart {
    QString folder;       // empty: the dialog's own choice
    QString name;         // the proposed file name, or empty
    QStringList filters;  // name filters such as "*.dec *.eig *.geg"
};
FileDialogStart fileDialogStart(const platform::FileDialogRequest& request);

// The open and save dialog as a QFileDialog. The program asks before nothing,
// so saving over a file needs no confirmation.
class QtFileDialogHost : public platform::FileDialogHost {
  public:
    std::optional<std::string> show(const platform::FileDialogRequest& request) override;

    // Runs once the dialog has closed (the front end gives the focus back).
    std::function<void()> afterClose;

  private:
    // Where a dialog starts whose command names no folder: the folder of the
    // file last chosen in any dialog of this run, at first the program folder,
    // as a program started from its own folder finds its current folder.
    QString folderOfLastChoice() const;

    QString lastChosenFolder_;
};

}  // namespace qtfront
