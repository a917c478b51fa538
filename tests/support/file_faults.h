#pragma once

// Failures of the disk for tests that run as root, where permissions stop no
// write: a limit on the size of files, and save system calls that fail or
// meet a changed disk on purpose.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <functional>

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

// While an object of a derived class lives, every save makes its system calls
// through it; a call it does not override does its real work.
class SaveCallsInTest : public platform::SaveSystemCalls {
  public:
    SaveCallsInTest();
    ~SaveCallsInTest() override;
    SaveCallsInTest(const SaveCallsInTest&) = delete;
    SaveCallsInTest& operator=(const SaveCallsInTest&) = delete;
};

// An action runs just before every save system call of one kind, as if
// something outside the program acted at that moment. When it returns an
// errno, the call fails with it; 0 lets the call do its work.
class AtSaveCall : public SaveCallsInTest {
  public:
    enum class Call { CreateNew, Write, Sync, Close, Rename };
    AtSaveCall(Call call, std::function<int()> action);

    int createNew(const char* path) override;
    ssize_t write(int file, const void* data, std::size_t size) override;
    int sync(int file) override;
    int close(int file) override;
    int rename(const char* from, const char* to) override;

  private:
    // Runs the action for a call of this kind; false when the call must fail.
    bool proceeds(Call call);
    Call call_;
    std::function<int()> action_;
};

// Every save makes one of its system calls fail with the given errno.
class FailingSaveCall : public AtSaveCall {
  public:
    FailingSaveCall(Call call, int error) : AtSaveCall(call, [error] { return error; }) {}
};

// A disk with only so many bytes free: writes fill it, and a write that finds
// it full fails with ENOSPC.
class FullDisk : public SaveCallsInTest {
  public:
    explicit FullDisk(std::size_t freeBytes) : free_(freeBytes) {}
    ssize_t write(int file, const void* data, std::size_t size) override;

  private:
    std::size_t free_;
};

}  // namespace harness
