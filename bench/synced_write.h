#pragma once

// The plain way of putting bytes on the disk, for the baselines of the saves:
// the file opened, written in one call, forced to the disk and closed.

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace bench {

// Returns false when the bytes were not all written.
inline bool writeSynced(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written =
        ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::fsync(file);
    ::close(file);
    return written;
}

}  // namespace bench
