#pragma once

// The hosts of the fuzz targets that drive windows: message boxes answered OK
// and counted, so that a run can tell whether a command refused its work, and
// a file dialog that answers with the path a target chose.

#include "chosen_file.h"
#include "counted_messages.h"
#include "platform/forms/application.h"

namespace fuzz {

struct WindowHosts {
    bench::CountedMessages messages;
    bench::ChosenFile dialog;
};

// The run's hosts, set on the application when first asked for.
inline WindowHosts& windowHosts() {
    static WindowHosts& hosts = []() -> WindowHosts& {
        static WindowHosts made;
        platform::Application& app = platform::Application::get();
        app.setMessageBoxHost(&made.messages);
        app.setFileDialogHost(&made.dialog);
        return made;
    }();
    return hosts;
}

}  // namespace fuzz
