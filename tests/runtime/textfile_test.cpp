#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/text.h"
#include "runtime_test_support.h"

namespace platform {
namespace {

using runtime_test::errorNumberOf;
using runtime_test::TempFolder;

std::vector<std::string> readAllLines(const std::string& path) {
    TextFileReader reader(path);
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    return lines;
}

TEST(RuntimeTextFile, LineEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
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
        folder.writeBytes("lines.txt", cases[i].bytes);
        EXPECT_EQ(readAllLines(folder.text("lines.txt")), cases[i].lines) << "case " << i;
    }
}

TEST(RuntimeTextFile, ReadingPastTheEndRaisesError62) {
    TempFolder folder;
    folder.writeBytes("empty.txt", "");
    TextFileReader empty(folder.text("empty.txt"));
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(errorNumberOf([&] { empty.readLine(); }), err::InputPastEnd);

    folder.writeBytes("one.txt", "x\r\n");
    TextFileReader one(folder.text("one.txt"));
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

    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(missingFile); }), err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(missingFolder); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(aFolder); }), err::PathFileAccess);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(missingFile); }), err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(missingFolder); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(aFolder); }), err::PathFileAccess);
    // Only ordinary files are read: a pipe would wait for a writer, a device never end.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    for (const std::string& noFile : {folder.text("pipe"), std::string("/dev/zero")}) {
        EXPECT_EQ(errorNumberOf([&] { TextFileReader r(noFile); }), err::PathFileAccess) << noFile;
        EXPECT_EQ(errorNumberOf([&] { readFileBytes(noFile); }), err::PathFileAccess) << noFile;
    }

    EXPECT_EQ(errorNumberOf([&] { TextFileWriter w(missingFolder); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFileWriter w(aFolder); }), err::PathFileAccess);
}

TEST(RuntimeTextFile, PermissionDeniedRaisesError70) {
    TempFolder folder;
    folder.writeBytes("locked.txt", "x");
    const auto locked = folder.path() / "locked.txt";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    if (std::FILE* f = std::fopen(locked.c_str(), "rb")) {
        std::fclose(f);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    EXPECT_EQ(errorNumberOf([&] { TextFileReader r(folder.text("locked.txt")); }),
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
    EXPECT_EQ(readFileBytes(path),
              "a\r\n\r\n\xC4"
              "b\tc\r\nx\ny\r\n");
    EXPECT_EQ(readAllLines(path), (std::vector<std::string>{"a", "", "Äb\tc"_cp, "x\ny"}));

    { TextFileWriter nothing(path); }  // the destructor closes; the file is empty now
    EXPECT_EQ(readFileBytes(path), "");
}

TEST(RuntimeTextFile, DestructorWritesBufferedLines) {
    TempFolder folder;
    {
        TextFileWriter writer(folder.text("out.txt"));
        writer.writeLine("kept");
    }
    EXPECT_EQ(readFileBytes(folder.text("out.txt")), "kept\r\n");
}

TEST(RuntimeTextFile, WriteFailureIsReportedByClose) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    {
        TextFileWriter writer("/dev/full");
        writer.writeLine("no room");
        EXPECT_EQ(errorNumberOf([&] { writer.close(); }), err::PathFileAccess);
    }
    {
        TextFileWriter writer("/dev/full");
        writer.writeLine("no room");
    }  // the destructor swallows the failure
    SUCCEED();
}

TEST(RuntimeTextFile, ManyLongLinesRoundTrip) {
    TempFolder folder;
    const std::string path = folder.text("big.txt");
    const std::string line(2000, 'x');
    constexpr int kLines = 9000;
    {
        TextFileWriter writer(path);
        for (int i = 0; i < kLines; ++i) writer.writeLine(line);
        writer.close();
    }
    TextFileReader reader(path);
    int count = 0;
    while (!reader.atEnd()) {
        ASSERT_EQ(reader.readLine(), line);
        ++count;
    }
    EXPECT_EQ(count, kLines);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "big.txt"), kLines * (line.size() + 2));
}

TEST(RuntimeTextFile, FileNamesAreWindows1252Text) {
    TempFolder folder;
    const std::string name = "Größe.txt"_cp;
    {
        TextFileWriter writer(folder.text(name));
        writer.writeLine("1");
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Größe.txt"));
    EXPECT_EQ(readFileBytes(folder.text(name)), "1\r\n");
}

}  // namespace
}  // namespace platform
