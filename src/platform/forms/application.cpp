/*
 * Keeps the program-wide state of the forms layer in one singleton. That state is the form
 * instances, the focused control, the active form with its activation history, and the hosts that
 * show boxes and dialogs, pump events and decode pictures. Focus moves go through moveFocus, which
 * activates the target's form first. activate, formHidden and formUnloaded maintain
 * activationOrder_ so that a hidden or unloaded active window hands activation back to the most
 * recent visible one. closeMainWindow, endIfNoWindowLeft and end decide when the program stops;
 * without a host, each host-backed call returns a fixed fallback result.
 */
#include "platform/forms/application.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace platform {

// A function-local static is created on the first call and lives for the whole program; reset()
// clears its members instead of replacing it.
Application& Application::get() {
    static Application application;
    return application;
}

void Application::reset() {
    Application& app = get();
    app.focused_ = nullptr;
    app.active_ = nullptr;
    app.observer_ = nullptr;
    // focused_ and active_ point into these forms, so they are nulled above before the instances
    // are destroyed here.
    app.forms_.clear();
    app.messageBoxes_ = nullptr;
    app.fileDialogs_ = nullptr;
    app.pump_ = nullptr;
    app.pictures_ = nullptr;
    app.ended_ = false;
    app.mainWindowClosed_ = false;
    app.closingMainWindow_ = false;
    app.activationOrder_.clear();
}

MsgResult Application::showMessage(const MessageBoxRequest& request) {
    MessageBoxRequest withTitle = request;
    // An empty title takes the application title, so "" becomes "quelAbenteuer".
    if (withTitle.title.empty()) withTitle.title = title_;
    if (messageBoxes_ != nullptr) return messageBoxes_->show(withTitle);
    // Without a host nothing is shown: a Yes/No question answers No and any other button set
    // answers OK, so the call never waits.
    return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
}

std::optional<std::string> Application::showFileDialog(const FileDialogRequest& request) {
    // No host reads as a cancelled dialog, which CommonDialog handles like a cancel by the user.
    if (fileDialogs_ == nullptr) return std::nullopt;
    return fileDialogs_->show(request);
}

void Application::doEvents() {
    if (pump_ != nullptr) pump_->processPendingEvents();
}

PicturePtr Application::decodePicture(std::string_view bytes, PictureArea shown) {
    return pictures_ != nullptr ? pictures_->decode(bytes, shown) : nullptr;
}

std::vector<Form*> Application::forms() const {
    std::vector<Form*> result;
    result.reserve(forms_.size());
    for (const auto& entry : forms_) result.push_back(entry.form.get());
    return result;
}

void Application::moveFocus(Control* to, bool byCode) {
    // Moving to the control that already has the focus fires nothing, including the case of
    // nullptr to nullptr.
    if (to == focused_) return;
    Control* old = focused_;
    if (to != nullptr) {
        // Activating may run Form_Deactivate of the previous form, and that handler can move the
        // focus or the activation itself.
        activate(&to->form());
        // A deactivate handler took the activation back, and with it the focus.
        if (active_ != &to->form() || focused_ != old) return;
        to->form().rememberFocus(to);
    }
    focused_ = to;
    if (to != nullptr && byCode && observer_ != nullptr) observer_->focusMoved(to);
    // The old control's handler runs to its end before anything of the new control.
    if (old != nullptr && old->form().isLoaded()) fire(old->onLostFocus);
}

void Application::activate(Form* form) {
    // A null, already active or unloaded form is ignored, so re-activating the active form fires
    // no events.
    if (form == nullptr || form == active_ || !form->isLoaded()) return;
    Form* old = active_;
    active_ = form;
    // Erasing and then appending moves the form to the end: with order [A,B,C], activating A gives
    // [B,C,A].
    std::erase(activationOrder_, form);
    activationOrder_.push_back(form);
    if (old != nullptr && old->isLoaded()) old->Form_Deactivate();
    // A deactivate handler may have taken the activation back: then the
    // windows never hear of this activation, only of the one that won.
    if (active_ != form) return;
    if (observer_ != nullptr) observer_->formActivated(*form);
    form->Form_Activate();
}

void Application::activateLastActive() {
    // Searches from the newest entry backwards: with [B,C,A] after A was hidden and C not visible,
    // B gets setFocus.
    const auto shown = std::find_if(activationOrder_.rbegin(), activationOrder_.rend(),
                                    [](const Form* form) { return form->isVisible(); });
    if (shown != activationOrder_.rend()) (*shown)->setFocus();
}

void Application::formHidden(Form& form) {
    // While closeMainWindow unloads windows one after another, nothing is re-activated.
    if (active_ == &form && !closingMainWindow_) activateLastActive();
}

void Application::formUnloaded(Form& form) {
    // Removed before activateLastActive runs below, so the unloading form can never be picked
    // again.
    std::erase(activationOrder_, &form);
    // Focus inside an unloading form is dropped without firing its LostFocus.
    if (focused_ != nullptr && &focused_->form() == &form) focused_ = nullptr;
    if (active_ != &form) return;
    active_ = nullptr;
    if (!closingMainWindow_) activateLastActive();
}

void Application::runUserEvent(const std::function<void()>& event) {
    try {
        // A RuntimeError shows its own description; any other std::exception is shown with a
        // prefix and a critical icon. Neither is rethrown, so the program continues.
        event();
    } catch (const RuntimeError& error) {
        showMessage({error.description(), {}, MsgButtons::OK, MsgIcon::None});
    } catch (const std::exception& error) {
        showMessage(
            {"Unerwarteter Fehler: "_cp + error.what(), {}, MsgButtons::OK, MsgIcon::Critical});
    }
}

void Application::end() {
    // Only sets the flag and tells the observer; no form is unloaded here.
    ended_ = true;
    if (observer_ != nullptr) observer_->programEnded();
}

void Application::closeMainWindow(Form& frame) {
    // The windows closing one after the other activate nothing on their way out.
    closingMainWindow_ = true;
    // forms() returns a separate vector of pointers, so the loop does not walk forms_ itself while
    // unload handlers run.
    for (Form* form : forms()) {
        if (form->kind() != FormKind::MdiChild || !form->isLoaded()) continue;
        form->unload();
        if (form->isLoaded()) {  // a child refused to close
            // The close is abandoned: activation is allowed again, the last visible window is
            // re-activated, and the frame stays loaded.
            closingMainWindow_ = false;
            activateLastActive();
            return;
        }
    }
    // Marked before the frame unloads; afterwards the program ends only if no form is still
    // visible.
    mainWindowClosed_ = true;
    frame.unload();
    closingMainWindow_ = false;
    endIfNoWindowLeft();
}

void Application::endIfNoWindowLeft() {
    // Does nothing until the main window has closed, and never ends the program twice.
    if (!mainWindowClosed_ || ended_) return;
    for (const auto& entry : forms_)
        if (entry.form->isVisible()) return;
    end();
}

void Application::showFrameOf(Form& child) {
    if (child.kind() != FormKind::MdiChild) return;
    for (const auto& entry : forms_) {
        if (entry.form->kind() != FormKind::MdiFrame) continue;
        // Showing the frame again cancels an earlier main-window close, so endIfNoWindowLeft will
        // not end the program.
        mainWindowClosed_ = false;
        if (!entry.form->isVisible()) entry.form->show();
        return;
    }
}

MsgResult msgBox(std::string_view prompt, MsgButtons buttons, MsgIcon icon,
                 std::string_view title) {
    return Application::get().showMessage({std::string(prompt), std::string(title), buttons, icon});
}

void doEvents() {
    Application::get().doEvents();
}

PicturePtr loadPicture(std::string_view path, FileSizeBound bound, PictureArea shown) {
    // A null result, whether the bytes are no picture or no decoder is installed, becomes the
    // invalid-picture error.
    PicturePtr picture = Application::get().decodePicture(readFileBytes(path, bound), shown);
    if (!picture) raiseError(err::InvalidPicture);
    return picture;
}

}  // namespace platform
