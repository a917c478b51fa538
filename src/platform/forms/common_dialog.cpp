/*
 * Connects one form's file dialog control to the application's file dialog host. The file name,
 * filter and cancel flag live in the control's state. Each show builds a request from these values
 * and writes the chosen path back into the file name.
 */
#include "platform/forms/common_dialog.h"

#include "platform/forms/application.h"
#include "platform/runtime_error.h"

namespace platform {

CommonDialog::CommonDialog(Form& form, std::string name, int index)
    : StatefulControl(form, ControlKind::CommonDialog, std::move(name), index) {
    // A dialog control is never in the focus order and is never drawn.
    setTabStop(false);
    setVisible(false);
}

const std::string& CommonDialog::fileName() const {
    touch();
    return s_.fileName;
}

void CommonDialog::setFileName(std::string value) {
    touch();
    s_.fileName = std::move(value);
}

const std::string& CommonDialog::filter() const {
    touch();
    return s_.filter;
}

void CommonDialog::setFilter(std::string value) {
    touch();
    s_.filter = std::move(value);
}

bool CommonDialog::cancelError() const {
    touch();
    return s_.cancelError;
}

void CommonDialog::setCancelError(bool value) {
    touch();
    s_.cancelError = value;
}

void CommonDialog::showOpen() {
    show(false);
}
void CommonDialog::showSave() {
    show(true);
}

void CommonDialog::show(bool save) {
    // Loads an unloaded form first, so its Form_Load runs before the dialog shows.
    touch();
    FileDialogRequest request;
    request.mode = save ? FileDialogMode::Save : FileDialogMode::Open;
    request.fileName = s_.fileName;
    request.filter = s_.filter;
    request.owner = &form();
    std::optional<std::string> chosen = Application::get().showFileDialog(request);
    if (chosen) {
        s_.fileName = std::move(*chosen);
        return;
    }
    // The error is raised before the name is cleared, so with cancel-as-error the old file name
    // survives a cancel.
    if (s_.cancelError) raiseError(err::DialogCancelled);
    // Without cancel-as-error, a cancelled dialog leaves the file name empty.
    s_.fileName.clear();
}

}  // namespace platform
