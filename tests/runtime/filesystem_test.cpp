/*
 * Tests the file-system layer, which works with names as Windows-1252 text while the disk holds
 * UTF-8 or arbitrary bytes. nativePath and fromNativePath convert between the two forms. They must
 * be inverse for every name a listing returns, even names that are not readable as text, so that a
 * listed name opens its own file. Each test builds its entries in a TempFolder that is removed
 * afterwards. The program-folder test saves and restores that process-wide setting.
 */
#include "platform/filesystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/text.h"
#include "runtime_test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using runtime_test::TempFolder;

// Only regular files and links to regular files are listed. Folders, links to folders, dangling
// links and dot files are left out. The order compares raw bytes, so upper case and '_' come
// before lower case, and the non-ASCII name comes last.
TEST(RuntimeFileSystem, ListFilesGivesOrdinaryVisibleFilesInByteOrder) {
    TempFolder folder;
    for (const char* name : {"b.txt", "a.txt", "B.txt", "_x", "Ärger.txt", "zz", ".hidden"}) {
        folder.writeBytes(name, "x");
    }
    fs::create_directory(folder.path() / "sub");
    fs::create_directory(folder.path() / "ordner.txt");
    fs::create_directory_symlink(folder.path() / "sub", folder.path() / "link_to_folder");
    fs::create_symlink(folder.path() / "a.txt", folder.path() / "link_to_file");
    fs::create_symlink(folder.path() / "gone", folder.path() / "dangling");

    const std::vector<std::string> expected = {
        "B.txt", "_x", "a.txt", "b.txt", "link_to_file", "zz", "Ärger.txt"_cp,
    };
    EXPECT_EQ(listFiles(folder.text()), expected);
    // A trailing separator on the folder gives the same listing.
    EXPECT_EQ(listFiles(folder.text() + "/"), expected);
}

TEST(RuntimeFileSystem, ListFilesOfMissingOrEmptyFolderIsEmpty) {
    TempFolder folder;
    EXPECT_TRUE(listFiles(folder.text()).empty());
    // A missing folder, or a path that names a file, yields an empty list rather than an error.
    EXPECT_TRUE(listFiles(folder.text("fehlt")).empty());
    folder.writeBytes("datei", "x");
    EXPECT_TRUE(listFiles(folder.text("datei")).empty());  // a file is no folder
}

TEST(RuntimeFileSystem, FileExists) {
    TempFolder folder;
    folder.writeBytes("deck.dec", "x");
    folder.writeBytes(".versteckt", "x");
    folder.writeBytes("Bär.dec", "x");
    fs::create_directory(folder.path() / "sub");
    EXPECT_TRUE(fileExists(folder.text("deck.dec")));
    // The name is passed as Windows-1252 and found on disk under its UTF-8 spelling.
    EXPECT_TRUE(fileExists(folder.text("Bär.dec"_cp)));
    EXPECT_FALSE(fileExists(folder.text("Deck.dec")));  // names are case-sensitive
    // Dot files, folders and missing names do not count as files, and empty text gives false.
    EXPECT_FALSE(fileExists(folder.text(".versteckt")));
    EXPECT_FALSE(fileExists(folder.text("sub")));
    EXPECT_FALSE(fileExists(folder.text("fehlt.dec")));
    EXPECT_FALSE(fileExists(""));
}

// Every kind of entry is there; only a name the folder lacks, or a folder
// that is missing or is a file, is not.
TEST(RuntimeFileSystem, HasDirectoryEntryOfEveryKind) {
    TempFolder folder;
    folder.writeBytes("deck.dec", "x");
    folder.writeBytes(".versteckt", "x");
    fs::create_directory(folder.path() / "sub");
    // mkfifo creates a named pipe, so a non-regular entry is present. A link to a device, a
    // dangling link and a link that points to itself must all still count as entries.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.path() / "geraet");
    fs::create_symlink(folder.path() / "gone", folder.path() / "dangling");
    fs::create_symlink(folder.path() / "loop", folder.path() / "loop");
    for (const char* name : {"deck.dec", ".versteckt", "sub", "pipe", "geraet", "dangling", "loop"})
        EXPECT_TRUE(hasDirectoryEntry(folder.text(name))) << name;
    // A name in the wrong case, a name under a missing folder, and a file used as a folder.
    for (const char* name : {"Deck.dec", "fehlt/deck.dec", "deck.dec/x"})
        EXPECT_FALSE(hasDirectoryEntry(folder.text(name))) << name;
    EXPECT_FALSE(hasDirectoryEntry(""));
}

TEST(RuntimeFileSystem, BareFileName) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Whichever separator comes last, slash or backslash, ends the folder part, and a trailing
    // separator leaves an empty name.
    const Case cases[] = {
        {"deck.dec", "deck.dec"},
        {"/a/b/deck.dec", "deck.dec"},
        {"C:\\Spiele\\deck.dec", "deck.dec"},
        {"a\\b/c", "c"},
        {"a/b\\c", "c"},
        {"ordner/", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(bareFileName(c.path), c.expected) << c.path;
}

TEST(RuntimeFileSystem, NativePathsAreUtf8) {
    // Program text is Windows-1252 and native paths are UTF-8, and backslashes pass through
    // unchanged.
    EXPECT_EQ(nativePath("Spieldaten/Größe"_cp).native(), "Spieldaten/Größe");
    EXPECT_EQ(nativePath("a\\b").native(), "a\\b");  // no separator conversion
    EXPECT_EQ(fromNativePath(fs::path("Spieldaten/Größe")), "Spieldaten/Größe"_cp);
}

// Whatever bytes a name holds on disk, the listing's name opens that file and
// no other: names in another encoding, characters outside Windows-1252.
TEST(RuntimeFileSystem, EveryListedNameOpensItsOwnFile) {
    TempFolder folder;
    const struct {
        std::string native;
        std::string text;  // what the program sees, when it can read it as text
    } names[] = {
        {"Größe.txt", "Größe.txt"_cp},
        {"k\xE4rten.txt", ""},  // Latin-1, as unpacked from an old archive
        {"\xC4rger.txt", ""},   // Latin-1 again: no UTF-8 either
        {"čas.txt", ""},        // outside Windows-1252
        {"řas.txt", ""},        // outside too, and no other name shares its text
        {"\xC2\x81.txt", ""},   // U+0081, which Windows-1252 does not assign
        {"\xFF\xFE.txt", ""},
    };
    for (std::size_t i = 0; i < std::size(names); ++i)
        folder.writeBytes(names[i].native, "Datei " + std::to_string(i));

    // The listing must hold exactly as many names as there are files.
    const std::vector<std::string> listed = listFiles(folder.text());
    ASSERT_EQ(listed.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // fromNativePath must give a name found once in the listing, and nativePath must turn it
        // back into the exact disk bytes. fileExists must accept that name, and nameIsText must
        // tell readable names apart.
        const std::string text = fromNativePath(fs::path(names[i].native));
        EXPECT_EQ(std::count(listed.begin(), listed.end(), text), 1) << i;
        EXPECT_EQ(nativePath(text).native(), names[i].native) << i;
        EXPECT_TRUE(fileExists(folder.text(text))) << i;
        EXPECT_EQ(nameIsText(fs::path(names[i].native)), !names[i].text.empty()) << i;
        if (!names[i].text.empty()) {
            EXPECT_EQ(text, names[i].text) << i;
        }
        // Reading back the content written for this index shows the name reached this file and no
        // other.
        std::ifstream in(nativePath(folder.text(text)), std::ios::binary);
        std::string content;
        std::getline(in, content);
        EXPECT_EQ(content, "Datei " + std::to_string(i)) << i;
    }
}

TEST(RuntimeFileSystem, ProgramFolderDefaultsToTheExecutablesFolder) {
    // programFolder is process-wide, so it is saved here and restored at the end.
    const std::string saved = programFolder();
    // A null executable path falls back to the folder of /proc/self/exe, with no trailing slash.
    setProgramFolderFromExecutable(nullptr);
    const fs::path exeFolder = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(programFolder(), fromNativePath(exeFolder));
    EXPECT_NE(programFolder().back(), '/');

    // A trailing slash is dropped, and Windows-1252 text is kept exactly as given.
    setProgramFolder("/tmp/quel/");
    EXPECT_EQ(programFolder(), "/tmp/quel");
    setProgramFolder("/tmp/Größe"_cp);
    EXPECT_EQ(programFolder(), "/tmp/Größe"_cp);
    setProgramFolder(saved);
    EXPECT_EQ(programFolder(), saved);
}

}  // namespace
}  // namespace platform
