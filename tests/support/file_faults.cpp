/*
 * Provides fault injection for file saves. FileSizeLimit lowers the process's file size limit for
 * its lifetime. SaveCallsInTest subclasses install themselves as the save system calls while they
 * exist. AtSaveCall runs an action before one kind of call and can make it fail with an errno.
 * FullDisk lets writes through until its free bytes run out.
 */
#include "support/file_faults.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace harness {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the test
    // process.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit is lowered, and the saved original is restored by the destructor.
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

SaveCallsInTest::SaveCallsInTest() {
    // One hook is active at a time. Its destructor sets nullptr rather than any earlier hook, so
    // two instances must not overlap.
    platform::setSaveSystemCalls(this);
}

SaveCallsInTest::~SaveCallsInTest() {
    platform::setSaveSystemCalls(nullptr);
}

AtSaveCall::AtSaveCall(Call call, std::function<int()> action)
    : call_(call), action_(std::move(action)) {}

bool AtSaveCall::proceeds(Call call) {
    if (call != call_) return true;
    // The action runs on every call of the chosen kind. It returns 0 to let the call go on, or an
    // errno value to make it fail.
    const int error = action_();
    if (error == 0) return true;
    errno = error;
    return false;
}

int AtSaveCall::createNew(const char* path) {
    return proceeds(Call::CreateNew) ? SaveSystemCalls::createNew(path) : -1;
}
ssize_t AtSaveCall::write(int file, const void* data, std::size_t size) {
    return proceeds(Call::Write) ? SaveSystemCalls::write(file, data, size) : -1;
}
int AtSaveCall::sync(int file) {
    return proceeds(Call::Sync) ? SaveSystemCalls::sync(file) : -1;
}
// A close that fails has still released the file, as the system's own does.
int AtSaveCall::close(int file) {
    // The action runs before the real close, which happens in either case.
    const bool proceeding = proceeds(Call::Close);
    const int closed = SaveSystemCalls::close(file);
    return proceeding ? closed : -1;
}
int AtSaveCall::rename(const char* from, const char* to) {
    return proceeds(Call::Rename) ? SaveSystemCalls::rename(from, to) : -1;
}

ssize_t FullDisk::write(int file, const void* data, std::size_t size) {
    if (free_ == 0) {
        errno = ENOSPC;
        return -1;
    }
    // Writes are clipped to the free space. With 8 bytes free, a 10-byte write stores 8, and the
    // next write fails with ENOSPC.
    const ssize_t written = SaveSystemCalls::write(file, data, std::min(size, free_));
    if (written > 0) free_ -= static_cast<std::size_t>(written);
    return written;
}

}  // namespace harness
