#pragma once

// Small helpers of the runtime tests: the error number a call raises and a
// temporary folder that is removed again.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/runtime_error.h"

namespace runtime_test {

// The number of the RuntimeError that f raises, 0 when it raises none.
template <typename F>
int errorNumberOf(F&& f) {
    try {
        f();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

class TempFolder {
  public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("quel_runtime_test_" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as program text (the temporary folder's name is plain ASCII).
    std::string text() const { return path_.string(); }
    std::string text(std::string_view name) const { return text() + "/" + std::string(name); }

    void writeBytes(std::string_view nativeName, std::string_view bytes) const {
        std::ofstream out(path_ / nativeName, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A file of that many zero bytes that takes no room on the disk.
    void writeSparse(std::string_view nativeName, std::uintmax_t size) const {
        writeBytes(nativeName, "");
        std::filesystem::resize_file(path_ / nativeName, size);
    }

  private:
    std::filesystem::path path_;
};

}  // namespace runtime_test
