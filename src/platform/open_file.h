#pragma once

// A descriptor of an open file or folder, closed when it goes out of scope,
// however the code that holds it ends.

#include <unistd.h>

namespace platform {

class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return descriptor_; }

  private:
    int descriptor_;
};

}  // namespace platform
