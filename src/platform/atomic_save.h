#pragma once

// Saving a file so that the file the user had survives every failure. The new
// content goes into a fresh file beside the target, reaches the disk, and only
// then takes the target's place in one step. A symbolic link is written
// through: the file it names gets the content and the link stays. The target
// keeps its permissions.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Replaces the file at the path ("/" separated, Windows-1252) with the bytes.
// On failure it raises the run-time error that stopped it, with the old file
// as it was and no temporary file left behind, also in a folder that was moved
// while the save ran: 76 for a missing folder or one that vanishes, 75 for
// a target that is a folder or no ordinary file, 70 when writing is denied
// (a folder in which no file may be created is named in the description), 61
// when the disk is full, 75 for any other failure.
void saveFileAtomically(std::string_view path, std::string_view bytes);

// A text file saved in one piece: the lines are collected, and commit() puts
// them in the file's place. Nothing touches the disk before commit().
class AtomicTextFile {
  public:
    explicit AtomicTextFile(std::string_view path) : path_(path) {}

    void writeLine(std::string_view line);  // the text, then CR LF
    void commit();                          // saveFileAtomically with the lines written

  private:
    std::string path_;
    std::string content_;
};

// The system calls of a save that can fail for reasons outside the program (a
// full disk, a folder that takes no new file), behind one seam so that tests
// can make any of them fail. Each returns as the POSIX call does: -1 with
// errno set on failure.
class SaveSystemCalls {
  public:
    virtual ~SaveSystemCalls() = default;
    // Creates a file that does not exist yet, for writing.
    virtual int createNew(const char* path);
    virtual ssize_t write(int file, const void* data, std::size_t size);
    virtual int sync(int file);
    virtual int close(int file);
    virtual int rename(const char* from, const char* to);
};

// Makes every save use these calls until they are set back with nullptr.
void setSaveSystemCalls(SaveSystemCalls* calls);

}  // namespace platform
