#pragma once

// Line-wise text files. A line ends at CR or CR LF; a lone LF belongs to the line.
// Writing ends each line with CR LF. Paths are Windows-1252 text with "/" separators.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// The largest file of one kind that the program reads, in whole megabytes. A
// larger file cannot be one of its kind: it is refused before a byte of it is
// read, with error 7 and a description that names the file and the bound.
struct FileSizeBound {
    std::uint32_t megabytes;
    constexpr std::uint64_t bytes() const { return std::uint64_t{megabytes} << 20; }
};

class TextFileReader {
  public:
    // Reads the whole file at once; error 53 when the file does not exist, 76 when its
    // folder does not, 70 when access is denied, 75 when it cannot be read or is no
    // ordinary file (a folder, a pipe, a device), 7 when it is larger than the bound.
    TextFileReader(std::string_view path, FileSizeBound bound);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    bool atEnd() const;
    std::string readLine();  // error 62 past the end
    void close();

  private:
    std::string content_;
    std::size_t position_ = 0;
};

// Writes into the file as it goes: a failure leaves the file part-written. The
// program's saves use AtomicTextFile (atomic_save.h) instead.
class TextFileWriter {
  public:
    // Creates or empties the file; error 76 for a missing folder, 70/75 when denied.
    explicit TextFileWriter(std::string_view path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void writeLine(std::string_view line);  // the text, then CR LF
    void close();                           // error 75 when the data could not be written

  private:
    void flushBuffer();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string buffer_;  // lines not yet handed to the file
    bool failed_ = false;
};

// The line of a text that starts at the position, without its end, and moves
// the position past the end: CR or CR LF, or the text's end. Lines are cut as
// TextFileReader cuts a file's; the position must lie inside the text.
std::string_view nextTextLine(std::string_view text, std::size_t& position);

// Reads a whole file's bytes; errors as for TextFileReader.
std::string readFileBytes(std::string_view path, FileSizeBound bound);

}  // namespace platform
