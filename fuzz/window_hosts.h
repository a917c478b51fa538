#pragma once

// The hosts of the fuzz targets that drive windows: message boxes answered OK
// and counted, so that a run can tell whether a command refused its work, and
// a file dialog that answers with the path a target chose.

#include <optional>
#include <string>

#include "counted_messages.h"
#include "platform/forms/application.h"
#include "platform/forms/hosts.h"

namespace fuzz {

// A file dialog that always answers with the path last chosen.
class ChosenFile : public platform::FileDialogHost {
  public:
    std::optional<std::string> show(const platform::FileDialogRequest&) override { return path; }
    std::string path;
};

struct WindowHosts {
    bench::CountedMessages messages;
    ChosenFile dialog;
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
