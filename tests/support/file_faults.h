#pragma once

// Failures of the disk for tests that run as root, where permissions stop no
// write: a limit on the size of files, and save system calls that fail on purpose.

#include <sys/resource.h>

#include <csignal>

#include "platform/atomic_save.h"

namespace harness {

// While it lives, no file may grow beyond the given size; a write past it
// fails (EFBIG) instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// While it lives, every save makes one of its system calls fail with the
// given errno; the others do their real work.
class FailingSaveCall : public platform::SaveSystemCalls {
  public:
    enum class Call { CreateNew, Write, Sync, Close, Rename };
    FailingSaveCall(Call call, int error);
    ~FailingSaveCall() override;
    FailingSaveCall(const FailingSaveCall&) = delete;
    FailingSaveCall& operator=(const FailingSaveCall&) = delete;

    int createNew(const char* path) override;
    ssize_t write(int file, const void* data, std::size_t size) override;
    int sync(int file) override;
    int close(int file) override;
    int rename(const char* from, const char* to) override;

  private:
    bool fails(Call call) const;
    Call call_;
    int error_;
};

}  // namespace harness
