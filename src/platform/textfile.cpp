#include "platform/textfile.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/filesystem.h"
#include "platform/runtime_error.h"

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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string readWholeFile(std::string_view path) {
    const fs::path file = nativePath(path);
    if (file.empty()) raiseError(err::PathFileAccess);
    std::error_code ec;
    if (fs::is_directory(file, ec)) raiseError(err::PathFileAccess);
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) raiseOpenError(file, errno);

    std::string content;
    const auto size = fs::file_size(file, ec);
    if (!ec) content.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, f.get());
        content.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    if (std::ferror(f.get())) raiseError(err::PathFileAccess);
    return content;
}

}  // namespace

TextFileReader::TextFileReader(std::string_view path) : content_(readWholeFile(path)) {}

TextFileReader::~TextFileReader() = default;

bool TextFileReader::atEnd() const {
    return position_ >= content_.size();
}

std::string TextFileReader::readLine() {
    if (atEnd()) raiseError(err::InputPastEnd);
    const std::size_t cr = content_.find('\r', position_);
    if (cr == std::string::npos) {
        std::string line = content_.substr(position_);
        position_ = content_.size();
        return line;
    }
    std::string line = content_.substr(position_, cr - position_);
    position_ = cr + 1;
    if (position_ < content_.size() && content_[position_] == '\n') ++position_;
    return line;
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

std::string readFileBytes(std::string_view path) {
    return readWholeFile(path);
}

}  // namespace platform
