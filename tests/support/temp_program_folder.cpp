/*
 * A uniquely named folder is created under the system temp directory and registered as the program
 * folder. On destruction it is removed along with everything below it. The helpers take
 * "/"-separated paths in program text and map them through platform::nativePath before touching
 * the disk, so tests see files as the program does.
 */
#include "support/temp_program_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/filesystem.h"

namespace harness {

TempProgramFolder::TempProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quel-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place in pattern's buffer, so afterwards pattern
    // holds the name of the folder it created.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    native_ = pattern;
    // native_ serves std::filesystem calls, while path_ is the same folder as program-side text,
    // which is what path() builds on.
    path_ = platform::fromNativePath(native_);
    platform::setProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
    std::error_code ignored;
    // With the error_code overload, a failed removal is written into `ignored` instead of throwing
    // from the destructor.
    std::filesystem::remove_all(native_, ignored);
}

std::string TempProgramFolder::path(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
}

void TempProgramFolder::write(std::string_view relative, std::string_view bytes) const {
    const auto target = platform::nativePath(path(relative));
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempProgramFolder::writeSparse(std::string_view relative, std::uintmax_t size,
                                    std::string_view start) const {
    write(relative, start);
    // resize_file pads with zeros after the start bytes: start "AB" and size 10 give "AB" followed
    // by 8 zero bytes. A start longer than size is cut down to size.
    std::filesystem::resize_file(platform::nativePath(path(relative)), size);
}

void TempProgramFolder::makePipe(std::string_view relative) const {
    const auto target = platform::nativePath(path(relative));
    std::filesystem::create_directories(target.parent_path());
    if (mkfifo(target.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
}

std::string TempProgramFolder::read(std::string_view relative) const {
    std::ifstream in(platform::nativePath(path(relative)), std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened reads as an empty string rather than throwing.
    content << in.rdbuf();
    return content.str();
}

bool TempProgramFolder::exists(std::string_view relative) const {
    return std::filesystem::exists(platform::nativePath(path(relative)));
}

}  // namespace harness
