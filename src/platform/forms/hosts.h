#pragma once

// What the forms model asks of the world outside it: message boxes, the file
// dialog, pending-message processing, picture decoding, and a front end that
// shows the forms.
// The Qt front end and the test harness each supply their own.

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/types.h"

namespace platform {

class Form;
class Control;

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Question, Exclamation, Critical, Information };
enum class MsgResult { OK, Yes, No };

struct MessageBoxRequest {
    std::string prompt;  // Windows-1252
    std::string title;   // the application title unless the caller gives one
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

class MessageBoxHost {
  public:
    virtual ~MessageBoxHost() = default;
    virtual MsgResult show(const MessageBoxRequest& request) = 0;
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string fileName;  // initial name: a path, a pattern, "a;b" patterns, or ""
    std::string filter;    // a pattern such as "*.adv", or ""
    Form* owner = nullptr;
};

class FileDialogHost {
  public:
    virtual ~FileDialogHost() = default;
    // The chosen full path (Windows-1252, "/" separators), or nothing on cancel.
    virtual std::optional<std::string> show(const FileDialogRequest& request) = 0;
};

class EventPump {
  public:
    virtual ~EventPump() = default;
    // Lets pending window messages run, user input included.
    virtual void processPendingEvents() = 0;
};

class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;
    // The pixels of a picture file's bytes (a JPEG, for one), or nullptr when
    // the bytes are no picture this decoder reads. Only the part within the
    // area, from the top left corner, is kept: a larger picture comes back
    // cut to it, and the rest need not be decoded at all.
    virtual PicturePtr decode(std::string_view bytes, PictureArea shown) = 0;
};

// The front end follows the model through these calls. It renders loaded
// forms only; calls about forms that are not loaded can be ignored.
class FormsObserver {
  public:
    virtual ~FormsObserver() = default;
    virtual void formLoaded(Form&) {}
    virtual void formUnloading(Form&) {}  // before its controls go back to design
    virtual void formShown(Form&) {}      // shown and brought to the front
    virtual void formHidden(Form&) {}
    virtual void formActivated(Form&) {}  // the model made this the active window
    virtual void formChanged(Form&, FormProperty) {}
    virtual void controlChanged(Control&, Property, int /*index*/) {}
    virtual void focusMoved(Control*) {}  // code moved the focus
    virtual void programEnded() {}
};

}  // namespace platform
