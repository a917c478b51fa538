#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/hosts.h"
#include "platform/textfile.h"

namespace platform {

class Control;

// The running program: its global form instances, the focus and the active
// window, and the hosts that show message boxes and file dialogs.
class Application {
  public:
    static Application& get();
    // Destroys every form instance and clears focus and hosts (tests start anew).
    static void reset();

    const std::string& title() const { return title_; }

    void setMessageBoxHost(MessageBoxHost* host) { messageBoxes_ = host; }
    void setFileDialogHost(FileDialogHost* host) { fileDialogs_ = host; }
    void setEventPump(EventPump* pump) { pump_ = pump; }
    void setPictureDecoder(PictureDecoder* decoder) { pictures_ = decoder; }
    void setObserver(FormsObserver* observer) { observer_ = observer; }
    FormsObserver* observer() const { return observer_; }

    MsgResult showMessage(const MessageBoxRequest& request);
    std::optional<std::string> showFileDialog(const FileDialogRequest& request);
    void doEvents();
    // nullptr when the bytes are no picture, or no decoder is installed.
    PicturePtr decodePicture(std::string_view bytes, PictureArea shown);

    // The global instance of a form class, created on first use (not loaded).
    template <class F>
    F& formInstance() {
        const std::type_index key(typeid(F));
        for (auto& entry : forms_)
            if (entry.type == key) return static_cast<F&>(*entry.form);
        auto form = std::make_unique<F>();
        F& ref = *form;
        forms_.push_back({key, std::move(form)});
        ref.finishDesign();
        return ref;
    }
    template <class F>
    bool hasInstance() const {
        for (auto& entry : forms_)
            if (entry.type == std::type_index(typeid(F))) return true;
        return false;
    }
    std::vector<Form*> forms() const;

    Control* focusedControl() const { return focused_; }
    Form* activeForm() const { return active_; }
    // Moves the focus; the old control's LostFocus runs before this returns.
    void moveFocus(Control* to, bool byCode);
    // Makes a form the active window: Form_Deactivate of the old, Form_Activate of the new.
    void activate(Form* form);
    // A window hid or unloaded. When it was the active one, the window active
    // before it, if still shown, becomes active again with its focus.
    void formHidden(Form& form);
    void formUnloaded(Form& form);  // also forgets its controls and its activation

    // Runs one user event. An error that no handler traps stops the handler;
    // its description is shown in a message box and the program goes on.
    void runUserEvent(const std::function<void()>& event);

    // Ends the program at once: no unload handler runs.
    void end();
    bool ended() const { return ended_; }
    // The main window closed: every MDI child unloads through its handler, then
    // the frame. The program ends when no window is left.
    void closeMainWindow(Form& frame);
    // After the main window has closed, ends the program when no visible window is left.
    void endIfNoWindowLeft();
    // A child window needs its frame: shows the frame when it is not shown.
    void showFrameOf(Form& child);

  private:
    Application() = default;
    void activateLastActive();
    struct FormEntry {
        std::type_index type;
        std::unique_ptr<Form> form;
    };

    std::string title_ = "quelAbenteuer";
    MessageBoxHost* messageBoxes_ = nullptr;
    FileDialogHost* fileDialogs_ = nullptr;
    EventPump* pump_ = nullptr;
    PictureDecoder* pictures_ = nullptr;
    FormsObserver* observer_ = nullptr;
    std::vector<FormEntry> forms_;
    Control* focused_ = nullptr;
    Form* active_ = nullptr;
    // Loaded forms in the order they were last activated, the active one last.
    std::vector<Form*> activationOrder_;
    bool ended_ = false;
    bool mainWindowClosed_ = false;
    bool closingMainWindow_ = false;
};

// Base of every window class: Derived::instance() is its one global instance.
template <class Derived>
class GlobalForm : public Form {
  public:
    using Form::Form;
    static Derived& instance() { return Application::get().formInstance<Derived>(); }
};

// MsgBox: an OK box unless buttons say otherwise; the application title shows.
MsgResult msgBox(std::string_view prompt, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, std::string_view title = {});
void doEvents();
// LoadPicture: the part of the picture in a file that the area can show (see
// PictureDecoder). Error 53, 76, 70 or 75 when the file cannot be read, 7 when
// it is larger than the bound, 481 when its bytes are no picture.
PicturePtr loadPicture(std::string_view path, FileSizeBound bound, PictureArea shown);

}  // namespace platform
