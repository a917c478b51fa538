/*
 * Exercises the runtime's text file reader, text file writer and whole-file byte read against real
 * files in a temporary folder. A line ends at CR LF or at a lone CR, and a bare LF stays inside
 * the line. Each way an open can fail maps to its own runtime error number. Files over their size
 * bound are refused before any byte is read. The writer ends every line with CR LF, empties an
 * existing file, and reports a failed buffered write only at close.
 */
#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "runtime_test_support.h"

namespace platform {
namespace {

using runtime_test::errorNumberOf;
using runtime_test::TempFolder;

// The bound counts megabytes: with bound 1 a 1 MB file is read and one byte more is refused, so 64
// covers every file here, the largest being about 17 MB.
constexpr FileSizeBound kBound{64};

// An empty file is at its end at once, so it yields no lines and readLine is never reached.
std::vector<std::string> readAllLines(const std::string& path) {
    TextFileReader reader(path, kBound);
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    return lines;
}

TEST(RuntimeTextFile, LineEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Each trailing terminator ends its line without adding an empty one. For example, "a\r\r\nb"
    // splits into "a" (ended by the lone CR), an empty line (ended by CR LF) and "b". The bytes
    // 0x1A, NUL and those above 0x7F pass through unchanged.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"\nx\n", {"\nx\n"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a\n", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"\r\r", {"", ""}},
        {"a\r\n\n", {"a", "\n"}},
        {"x\x1Ay\r\n\x1A", {"x\x1Ay", "\x1A"}},
        {"\xE4\xF6\xFC\tz\r\n", {"\xE4\xF6\xFC\tz"}},
        {std::string("n\0ll\r\n", 6), {std::string("n\0ll", 4)}},
    };
    TempFolder folder;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Every case overwrites the same file, and the index in the message names the case that
        // failed.
        folder.writeBytes("lines.txt", cases[i].bytes);
        EXPECT_EQ(readAllLines(folder.text("lines.txt")), cases[i].lines) << "case " << i;
    }
}

// Reading past the end raises an error rather than returning an empty line, both for an empty file
// and after the last line.
TEST(RuntimeTextFile, ReadingPastTheEndRaisesError62) {
    TempFolder folder;
    folder.writeBytes("empty.txt", "");
    TextFileReader empty(folder.text("empty.txt"), kBound);
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(errorNumberOf([&] { empty.readLine(); }), err::InputPastEnd);

    folder.writeBytes("one.txt", "x\r\n");
    TextFileReader one(folder.text("one.txt"), kBound);
    // "x\r\n" holds one line only, so the reader is at its end right after it.
    EXPECT_EQ(one.readLine(), "x");
    EXPECT_TRUE(one.atEnd());
    EXPECT_EQ(errorNumberOf([&] { one.readLine(); }), err::InputPastEnd);
}

TEST(RuntimeTextFile, OpenErrors) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    const std::string missingFile = folder.text("fehlt.txt");
    const std::string missingFolder = folder.text("fehlt/datei.txt");
    const std::string aFolder = folder.text("sub");

    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(missingFile, kBound); }), err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(missingFolder, kBound); }), err::PathNotFound);
    // A folder opened as a file is an access error, distinct from a missing file or a missing
    // folder on the way to it.
    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(aFolder, kBound); }), err::PathFileAccess);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(missingFile, kBound); }), err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(missingFolder, kBound); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(aFolder, kBound); }), err::PathFileAccess);
    // Only ordinary files are read: a pipe would wait for a writer, a device never end.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    for (const std::string& noFile : {folder.text("pipe"), std::string("/dev/zero")}) {
        EXPECT_EQ(errorNumberOf([&] { TextFileReader r(noFile, kBound); }), err::PathFileAccess)
            << noFile;
        EXPECT_EQ(errorNumberOf([&] { readFileBytes(noFile, kBound); }), err::PathFileAccess)
            << noFile;
    }

    // The writer makes a missing file, so only a missing folder or a folder in the file's place
    // fails here.
    EXPECT_EQ(errorNumberOf([&] { TextFileWriter w(missingFolder); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFileWriter w(aFolder); }), err::PathFileAccess);
}

// The process's peak resident memory in kB, set back to what it holds now
// first when asked; 0 when the system does not tell.
long peakResidentKb(bool restart) {
    // On Linux, writing "5" to clear_refs resets the peak resident size to the current one, so the
    // next reading covers only what follows.
    if (restart) std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A file larger than its bound is refused from the size of the open file,
// before a byte of it is read; one of exactly the bound is read whole.
TEST(RuntimeTextFile, AFileLargerThanItsBoundIsRefusedUnread) {
    TempFolder folder;
    constexpr std::uintmax_t kMegabyte = 1 << 20;
    folder.writeSparse("genau.txt", kMegabyte);
    // A file of exactly the bound is not refused: all 1048576 bytes come back.
    EXPECT_EQ(readFileBytes(folder.text("genau.txt"), FileSizeBound{1}).size(), kMegabyte);
    EXPECT_FALSE(TextFileReader(folder.text("genau.txt"), FileSizeBound{1}).atEnd());

    struct Case {
        std::string name;
        std::uintmax_t size;
        FileSizeBound bound;
        std::string description;
    };
    // Sizes in the message round up to whole megabytes, so 1 MB plus one byte reads as "2 MB".
    const Case cases[] = {
        {"mehr.txt", kMegabyte + 1, FileSizeBound{1},
         "Die Datei \"mehr.txt\" ist zu groß (2 MB); Dateien dieser Art sind höchstens 1 MB "
         "groß."_cp},
        {"Größe.dec"_cp, 1024 * kMegabyte, FileSizeBound{16},
         "Die Datei \"Größe.dec\" ist zu groß (1024 MB); Dateien dieser Art sind höchstens 16 "
         "MB groß."_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeSparse(nativePath(c.name).native(), c.size);
        const std::string path = folder.text(c.name);
        const long before = peakResidentKb(true);
        // Both entry points, the whole-file read and the line reader, must refuse the same file
        // with the same error.
        for (int reader = 0; reader < 2; ++reader) {
            try {
                if (reader == 0)
                    readFileBytes(path, c.bound);
                else
                    TextFileReader(path, c.bound);
                // Reached only when no error was thrown.
                ADD_FAILURE() << "read";
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.number(), err::OutOfMemory);
                EXPECT_EQ(error.description(), c.description);
            }
        }
        // The limit is 16 × 1024 kB = 16 MB, far below the 1024 MB file, so reading any large part
        // of it would fail this check.
        EXPECT_LT(peakResidentKb(false) - before, 16 * 1024) << "memory spent on the file";
    }
}

TEST(RuntimeTextFile, PermissionDeniedRaisesError70) {
    TempFolder folder;
    folder.writeBytes("locked.txt", "x");
    const auto locked = folder.path() / "locked.txt";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Some users, such as root, can open the file despite no permissions, and then the test cannot
    // show the error.
    if (std::FILE* f = std::fopen(locked.c_str(), "rb")) {
        std::fclose(f);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(folder.text("locked.txt"), kBound); }),
              err::PermissionDenied);
    EXPECT_EQ(errorNumberOf([&] { TextFileWriter w(folder.text("locked.txt")); }),
              err::PermissionDenied);
}

TEST(RuntimeTextFile, WriterEndsLinesWithCrLfAndTruncates) {
    TempFolder folder;
    const std::string path = folder.text("out.txt");
    folder.writeBytes("out.txt", "old content that must go away");
    {
        TextFileWriter writer(path);
        writer.writeLine("a");
        writer.writeLine("");
        writer.writeLine("Äb\tc"_cp);
        writer.writeLine("x\ny");
        writer.close();
    }
    // The literal is split because a hex escape takes every hex digit after it, and "\xC4b" would
    // be read as one escape. Ä written through _cp arrives as the single byte 0xC4.
    EXPECT_EQ(readFileBytes(path, kBound),
              "a\r\n\r\n\xC4"
              "b\tc\r\nx\ny\r\n");
    // "x\ny" reads back as one line because a bare LF does not end a line.
    EXPECT_EQ(readAllLines(path), (std::vector<std::string>{"a", "", "Äb\tc"_cp, "x\ny"}));

    { TextFileWriter nothing(path); }  // the destructor closes; the file is empty now
    EXPECT_EQ(readFileBytes(path, kBound), "");
}

TEST(RuntimeTextFile, DestructorWritesBufferedLines) {
    TempFolder folder;
    {
        TextFileWriter writer(folder.text("out.txt"));
        writer.writeLine("kept");
    }
    EXPECT_EQ(readFileBytes(folder.text("out.txt"), kBound), "kept\r\n");
}

TEST(RuntimeTextFile, WriteFailureIsReportedByClose) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    {
        // Every write to /dev/full fails for lack of space. writeLine only buffers, so the failure
        // surfaces at close.
        TextFileWriter writer("/dev/full");
        writer.writeLine("no room");
        EXPECT_EQ(errorNumberOf([&] { writer.close(); }), err::PathFileAccess);
    }
    {
        TextFileWriter writer("/dev/full");
        // The test passes if leaving this scope neither throws nor ends the process.
        writer.writeLine("no room");
    }  // the destructor swallows the failure
    SUCCEED();
}

TEST(RuntimeTextFile, ManyLongLinesRoundTrip) {
    TempFolder folder;
    const std::string path = folder.text("big.txt");
    const std::string line(2000, 'x');
    // 9000 lines of 2000 bytes is far more than any single write buffer, so the buffering and
    // refilling paths both run many times.
    constexpr int kLines = 9000;
    {
        TextFileWriter writer(path);
        for (int i = 0; i < kLines; ++i) writer.writeLine(line);
        writer.close();
    }
    TextFileReader reader(path, kBound);
    int count = 0;
    while (!reader.atEnd()) {
        ASSERT_EQ(reader.readLine(), line);
        ++count;
    }
    EXPECT_EQ(count, kLines);
    // Each line costs its 2000 bytes plus CR LF, so the file holds 9000 × 2002 = 18018000 bytes.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "big.txt"), kLines * (line.size() + 2));
}

TEST(RuntimeTextFile, FileNamesAreWindows1252Text) {
    TempFolder folder;
    const std::string name = "Größe.txt"_cp;
    {
        TextFileWriter writer(folder.text(name));
        writer.writeLine("1");
    }
    // The name given in the program's single-byte text lands on disk under the native "Größe.txt"
    // name.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Größe.txt"));
    EXPECT_EQ(readFileBytes(folder.text(name), kBound), "1\r\n");
}

}  // namespace
}  // namespace platform
