#include "support/file_faults.h"

#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace harness {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

FailingSaveCall::FailingSaveCall(Call call, int error) : call_(call), error_(error) {
    platform::setSaveSystemCalls(this);
}

FailingSaveCall::~FailingSaveCall() {
    platform::setSaveSystemCalls(nullptr);
}

bool FailingSaveCall::fails(Call call) const {
    if (call != call_) return false;
    errno = error_;
    return true;
}

int FailingSaveCall::createNew(const char* path) {
    return fails(Call::CreateNew) ? -1 : SaveSystemCalls::createNew(path);
}
ssize_t FailingSaveCall::write(int file, const void* data, std::size_t size) {
    return fails(Call::Write) ? -1 : SaveSystemCalls::write(file, data, size);
}
int FailingSaveCall::sync(int file) {
    return fails(Call::Sync) ? -1 : SaveSystemCalls::sync(file);
}
// A close that fails has still released the file, as the system's own does.
int FailingSaveCall::close(int file) {
    const int closed = SaveSystemCalls::close(file);
    return fails(Call::Close) ? -1 : closed;
}
int FailingSaveCall::rename(const char* from, const char* to) {
    return fails(Call::Rename) ? -1 : SaveSystemCalls::rename(from, to);
}

}  // namespace harness
