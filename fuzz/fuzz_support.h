#pragma once

// What the fuzz targets share: a failed check stops the run with a message,
// a temporary program folder lives as long as the process, and the windows'
// file dialogs answer with the path a target chose.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/hosts.h"
#include "support/temp_program_folder.h"

namespace fuzz {

// Stops the run as a finding when something that must hold does not.
inline void check(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline std::string_view bytes(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The program folder of the run, made once.
inline harness::TempProgramFolder& programFolder() {
    static harness::TempProgramFolder folder;
    return folder;
}

// A file dialog that always answers with the path last chosen.
class ChosenFile : public platform::FileDialogHost {
  public:
    std::optional<std::string> show(const platform::FileDialogRequest&) override { return path; }
    std::string path;
};

}  // namespace fuzz
