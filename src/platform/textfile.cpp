#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/filesystem.h"
#include "platform/open_file.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kWriteBufferSize = 1 << 20;

bool folderExists(const fs::path& file) {
    const fs::path parent = file.parent_path();
    if (parent.empty()) return true;  // the current folder
    std::error_code ec;
    return fs::is_directory(parent, ec);
}

// The error for a path that cannot be opened, from the errno of the failed open.
[[noreturn]] void raiseOpenError(const fs::path& file, int openErrno) {
    switch (openErrno) {
        case ENOENT:
            raiseError(folderExists(file) ? err::FileNotFound : err::PathNotFound);
        case ENOTDIR:
            raiseError(err::PathNotFound);
        case EACCES:
        case EPERM:
            raiseError(err::PermissionDenied);
        default:
            raiseError(err::PathFileAccess);
    }
}

// The refusal of a file larger than its kind's bound; its size in whole
// megabytes, rounded up.
[[noreturn]] void raiseTooLarge(std::string_view path, std::uint64_t size, FileSizeBound bound) {
    const std::uint64_t megabytes = (size + (std::uint64_t{1} << 20) - 1) >> 20;
    raiseError(err::OutOfMemory, "Die Datei \"" + bareFileName(path) + "\" ist zu groß ("_cp +
                                     std::to_string(megabytes) +
                                     " MB); Dateien dieser Art sind höchstens "_cp +
                                     std::to_string(bound.megabytes) + " MB groß."_cp);
}

// Only an ordinary file is read: a folder, a pipe or a device is refused
// before anything is read from it, and so is a file larger than the bound,
// from the size the open file has. The open does not wait for a pipe's writer.
std::string readWholeFile(std::string_view path, FileSizeBound bound) {
    const fs::path file = nativePath(path);
    if (file.empty()) raiseError(err::PathFileAccess);
    errno = 0;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) raiseOpenError(file, errno);
    const OpenFile opened(descriptor);
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode))
        raiseError(err::PathFileAccess);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > bound.bytes()) raiseTooLarge(path, size, bound);

    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(opened.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseError(err::PathFileAccess);
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read stops at its bound all the same.
        if (content.size() > bound.bytes()) raiseTooLarge(path, content.size(), bound);
    }
    return content;
}

}  // namespace

TextFileReader::TextFileReader(std::string_view path, FileSizeBound bound)
    : content_(readWholeFile(path, bound)) {}

TextFileReader::~TextFileReader() = default;

bool TextFileReader::atEnd() const {
    return position_ >= content_.size();
}

std::string TextFileReader::readLine() {
    if (atEnd()) raiseError(err::InputPastEnd);
    return std::string(nextTextLine(content_, position_));
}

std::string_view nextTextLine(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    const std::size_t cr = text.find('\r', start);
    if (cr == std::string_view::npos) {
        position = text.size();
        return text.substr(start);
    }
    position = cr + 1;
    if (position < text.size() && text[position] == '\n') ++position;
    return text.substr(start, cr - start);
}

void TextFileReader::close() {
    content_ = std::string();
    position_ = 0;
}

TextFileWriter::TextFileWriter(std::string_view path) : path_(path) {
    const fs::path file = nativePath(path);
    if (file.empty()) raiseError(err::PathFileAccess);
    if (!folderExists(file)) raiseError(err::PathNotFound);
    errno = 0;
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_) {
        if (errno == EISDIR) raiseError(err::PathFileAccess);
        raiseOpenError(file, errno);
    }
    buffer_.reserve(kWriteBufferSize);
}

TextFileWriter::~TextFileWriter() {
    try {
        close();
    } catch (const RuntimeError&) {
        // A destructor cannot report the failure; close() does for callers who ask.
    }
}

void TextFileWriter::writeLine(std::string_view line) {
    if (!file_) raiseError(err::PathFileAccess);
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kWriteBufferSize) flushBuffer();
}

void TextFileWriter::flushBuffer() {
    if (!failed_ && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        failed_ = true;
    }
    buffer_.clear();
}

void TextFileWriter::close() {
    if (!file_) return;
    flushBuffer();
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !flushed || !closed) {
        failed_ = false;
        raiseError(err::PathFileAccess);
    }
}

std::string readFileBytes(std::string_view path, FileSizeBound bound) {
    return readWholeFile(path, bound);
}

}  // namespace platform
