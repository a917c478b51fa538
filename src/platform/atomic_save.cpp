#include "platform/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/filesystem.h"
#include "platform/open_file.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// More links in a row than this are taken for a circle.
constexpr int kMostLinksFollowed = 40;
constexpr int kMostTemporaryNamesTried = 1000;

SaveSystemCalls& realCalls() {
    static SaveSystemCalls calls;
    return calls;
}

SaveSystemCalls* currentCalls = nullptr;

SaveSystemCalls& calls() {
    return currentCalls != nullptr ? *currentCalls : realCalls();
}

bool isDenial(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

[[noreturn]] void raiseSystemError(int error) {
    if (error == ENOSPC || error == EDQUOT) raiseError(err::DiskFull);
    if (isDenial(error)) raiseError(err::PermissionDenied);
    // The folder went away while the save ran.
    if (error == ENOENT || error == ENOTDIR) raiseError(err::PathNotFound);
    raiseError(err::PathFileAccess);
}

// The file the path finally names: symbolic links followed, a relative link
// from the folder it stands in. A file that does not exist yet is its own target.
fs::path finalTarget(fs::path path) {
    for (int links = 0; links <= kMostLinksFollowed; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error) raiseError(err::PathFileAccess);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    raiseError(err::PathFileAccess);
}

// The old file's permissions, or nullopt when there is no old file. A folder,
// a device or a pipe is no file to replace; an old file that may not be
// written is not replaced behind the user's back.
std::optional<fs::perms> checkOldFile(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) raiseError(err::PathFileAccess);
    const int file = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) raiseSystemError(errno);
    ::close(file);
    return status.permissions();
}

std::string quoted(const fs::path& path) {
    return "„"_cp + fromNativePath(path) + "“"_cp;
}

// The saving needs a new file in the target's folder; a folder that takes
// none is named, since the target itself may well be writable.
[[noreturn]] void raiseFolderRefuses(const fs::path& folder, const fs::path& target,
                                     bool targetExists) {
    std::string description = errorDescription(err::PermissionDenied) + ": Im Ordner " +
                              quoted(folder) + " kann keine Datei angelegt werden.";
    if (targetExists)
        description += " Die Datei " + quoted(target.filename()) +
                       " wird nur über eine neue Datei in diesem Ordner ersetzt und bleibt "
                       "deshalb unverändert."_cp;
    raiseError(err::PermissionDenied, std::move(description));
}

// A hold on the folder that follows it when it is moved or renamed.
int openFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) raiseSystemError(errno);
    return handle;
}

// A new hidden file beside the target, short enough for any target name.
// Removed again unless it took the target's place, also when its folder was
// moved meanwhile.
class TemporaryFile {
  public:
    TemporaryFile(const fs::path& folder, const fs::path& target, bool targetExists)
        : folder_(openFolder(folder)) {
        const std::string stem = ".quelmark-" + std::to_string(::getpid()) + "-";
        for (int attempt = 0; attempt < kMostTemporaryNamesTried; ++attempt) {
            name_ = stem + std::to_string(attempt) + ".tmp";
            path_ = folder / name_;
            file_ = calls().createNew(path_.c_str());
            if (file_ >= 0) return;
            if (errno == EEXIST) continue;
            if (isDenial(errno)) raiseFolderRefuses(folder, target, targetExists);
            raiseSystemError(errno);
        }
        raiseError(err::PathFileAccess);
    }
    ~TemporaryFile() {
        if (file_ >= 0) ::close(file_);
        if (!moved_) ::unlinkat(folder_.get(), name_.c_str(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void takePermissions(fs::perms permissions) {
        ::fchmod(file_, static_cast<mode_t>(permissions & fs::perms::mask));
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = calls().write(file_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) raiseSystemError(written < 0 ? errno : EIO);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        if (calls().sync(file_) != 0) raiseSystemError(errno);
        const int file = file_;
        file_ = -1;  // released, whatever close says
        if (calls().close(file) != 0) raiseSystemError(errno);
    }

    void moveOver(const fs::path& target) {
        if (calls().rename(path_.c_str(), target.c_str()) != 0) raiseSystemError(errno);
        moved_ = true;
    }

  private:
    OpenFile folder_;
    std::string name_;
    fs::path path_;
    int file_ = -1;
    bool moved_ = false;
};

// Makes the new name in the folder last; a failure here loses nothing.
void syncFolder(const fs::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::fsync(file);
    ::close(file);
}

}  // namespace

int SaveSystemCalls::createNew(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
ssize_t SaveSystemCalls::write(int file, const void* data, std::size_t size) {
    return ::write(file, data, size);
}
int SaveSystemCalls::sync(int file) {
    return ::fsync(file);
}
int SaveSystemCalls::close(int file) {
    return ::close(file);
}
int SaveSystemCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

void setSaveSystemCalls(SaveSystemCalls* calls) {
    currentCalls = calls;
}

void saveFileAtomically(std::string_view path, std::string_view bytes) {
    const fs::path chosen = nativePath(path);
    if (chosen.empty()) raiseError(err::PathFileAccess);
    const fs::path target = finalTarget(chosen);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    if (!fs::is_directory(folder, error)) raiseError(err::PathNotFound);
    const std::optional<fs::perms> oldPermissions = checkOldFile(target);

    TemporaryFile temporary(folder, target, oldPermissions.has_value());
    if (oldPermissions) temporary.takePermissions(*oldPermissions);
    temporary.write(bytes);
    temporary.moveOver(target);
    syncFolder(folder);
}

void AtomicTextFile::writeLine(std::string_view line) {
    content_.append(line);
    content_.append("\r\n");
}

void AtomicTextFile::commit() {
    saveFileAtomically(path_, content_);
}

}  // namespace platform
