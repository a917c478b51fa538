#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace harness {

// A fresh temporary folder that serves as the program folder while it lives.
class TempProgramFolder {
  public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The program folder as the program sees it (Windows-1252 text).
    const std::string& path() const { return path_; }
    // A path below it, "/" separated (Windows-1252 text).
    std::string path(std::string_view relative) const;
    // Writes raw bytes to a file below it, creating folders as needed.
    void write(std::string_view relative, std::string_view bytes) const;
    // A file of that size: the bytes, then zeros that take no room on the disk.
    void writeSparse(std::string_view relative, std::uintmax_t size,
                     std::string_view start = {}) const;
    // Makes a named pipe below it, creating folders as needed.
    void makePipe(std::string_view relative) const;
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;

  private:
    std::filesystem::path native_;
    std::string path_;
};

}  // namespace harness
