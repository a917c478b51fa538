#pragma once

// A file dialog for benchmarks and fuzz runs: it always answers with the path
// last chosen, as a user who picks that file each time.

#include <optional>
#include <string>

#include "platform/forms/hosts.h"

namespace bench {

class ChosenFile : public platform::FileDialogHost {
  public:
    std::optional<std::string> show(const platform::FileDialogRequest&) override { return path; }
    std::string path;
};

}  // namespace bench
