#pragma once

// A folder of its own below the system's temporary folder, made the program
// folder while it lives; removed with everything in it at the end.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/filesystem.h"

namespace bench {

class TemporaryProgramFolder {
  public:
    explicit TemporaryProgramFolder(std::string_view name)
        : native_(std::filesystem::temp_directory_path() /
                  ("quel_bench_" + std::string(name) + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(native_);
        platform::setProgramFolder(platform::fromNativePath(native_));
    }
    ~TemporaryProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(native_, ignored);
    }
    TemporaryProgramFolder(const TemporaryProgramFolder&) = delete;
    TemporaryProgramFolder& operator=(const TemporaryProgramFolder&) = delete;

    std::string path(std::string_view name) const {
        return platform::fromNativePath(native_ / name);
    }

  private:
    std::filesystem::path native_;
};

}  // namespace bench
