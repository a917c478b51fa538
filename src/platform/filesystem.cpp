/*
 * Keeps the program folder and moves paths between the program's Windows-1252 text and native
 * names through the lossless name encoding. The folder is kept in a function-local static that is
 * filled from the executable on first use, and the setters overwrite it. Listings and existence
 * checks treat errors as an absent file rather than raising them. hasDirectoryEntry uses lstat so
 * that it sees links themselves, not their targets.
 */
#include "platform/filesystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/encoding.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A single "/" is kept, so the root stays "/", and "/a//" becomes "/a".
std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The folder of the running executable, or the current folder when it is unknown.
std::string executableFolder(const char* argv0) {
    std::error_code ec;
    // Fallback order: the link /proc/self/exe, then argv0 made absolute, then the current folder.
    // The shared ec carries each failure on to the next step.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 && *argv0) exe = fs::absolute(fs::path(argv0), ec);
    if (ec || exe.empty()) return withoutTrailingSlash(fromNativePath(fs::current_path(ec)));
    return withoutTrailingSlash(fromNativePath(exe.parent_path()));
}

std::string& storedProgramFolder() {
    // Filled on the first call; setProgramFolder called before any other use still replaces it.
    static std::string folder = executableFolder(nullptr);
    return folder;
}

bool isHiddenName(std::string_view name) {
    return !name.empty() && name.front() == '.';
}

}  // namespace

const std::string& programFolder() {
    return storedProgramFolder();
}

void setProgramFolder(std::string_view folder) {
    storedProgramFolder() = withoutTrailingSlash(std::string(folder));
}

void setProgramFolderFromExecutable(const char* argv0) {
    storedProgramFolder() = executableFolder(argv0);
}

fs::path nativePath(std::string_view path) {
    return fs::path(textToNativeName(path));
}

std::string fromNativePath(const fs::path& path) {
    return nativeNameToText(path.native());
}

bool nameIsText(const fs::path& name) {
    return fromNativePath(name).find(kForeignByte) == std::string::npos;
}

std::vector<std::string> listFiles(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(nativePath(folder), ec);
    // A folder that cannot be opened or read stops the loop quietly and keeps the names gathered
    // so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::string name = fromNativePath(entry.path().filename());
        if (isHiddenName(name)) continue;
        std::error_code statusError;
        if (!entry.is_regular_file(statusError)) continue;  // follows symbolic links
        names.push_back(std::move(name));
    }
    // std::string compares bytes as unsigned values: the byte order.
    std::sort(names.begin(), names.end());
    return names;
}

bool fileExists(std::string_view path) {
    if (isHiddenName(bareFileName(path))) return false;
    std::error_code ec;
    return fs::is_regular_file(nativePath(path), ec);
}

bool hasDirectoryEntry(std::string_view path) {
    const fs::path native = nativePath(path);
    if (native.empty()) return false;
    struct stat entry {};
    // lstat does not follow a final symbolic link, so a dangling or looping link still counts as
    // an entry.
    if (::lstat(native.c_str(), &entry) == 0) return true;
    // ENOENT and ENOTDIR mean that no such name exists. Any other failure, such as a folder
    // without search permission, counts as present.
    return errno != ENOENT && errno != ENOTDIR;
}

std::string bareFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    // "a/b\\c.txt" gives "c.txt"; a path without a separator comes back whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace platform
