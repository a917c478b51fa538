/*
 * Checks the saving of text files by way of a new file beside the target. The tests cover that
 * nothing changes before commit and the file keeps its permissions, that symbolic links are
 * written through, that folders, pipes and devices are refused, and that a failure injected at any
 * system call leaves the old content and no stray file. errorNumberOf turns a thrown error into
 * its number, and FailingSaveCall makes one chosen call fail with one errno.
 */
#include "platform/atomic_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text.h"
#include "runtime_test_support.h"
#include "support/file_faults.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using harness::FailingSaveCall;
using runtime_test::errorNumberOf;
using runtime_test::TempFolder;

// The file is read in binary mode, so the line ends "\r\n" are compared exactly.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The names are sorted, so comparisons do not depend on directory order, and any leftover
// temporary file shows up as an extra name.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicSave, ReplacesTheFileKeepingItsPermissions) {
    TempFolder folder;
    // The old content is longer than the new one, so a tail left over from writing in place would
    // show.
    folder.writeBytes("alt.txt", "alter Inhalt, länger als der neue");
    fs::permissions(folder.path() / "alt.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    AtomicTextFile file(folder.text("alt.txt"));
    file.writeLine("eins");
    // writeLine ends every line with "\r\n": "eins" and "" give "eins\r\n\r\n".
    file.writeLine("");
    EXPECT_EQ(contentOf(folder.path() / "alt.txt"), "alter Inhalt, länger als der neue")
        << "nothing is written before the commit";
    file.commit();
    EXPECT_EQ(contentOf(folder.path() / "alt.txt"), "eins\r\n\r\n");
    EXPECT_EQ(fs::status(folder.path() / "alt.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    saveFileAtomically(folder.text("neu.txt"), "neu");
    EXPECT_EQ(contentOf(folder.path() / "neu.txt"), "neu");
    // Exactly these two names: no temporary file is left beside them.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"alt.txt", "neu.txt"}));
}

// A link is written through to the file it names, and stays a link.
TEST(AtomicSave, WritesThroughSymbolicLinks) {
    TempFolder folder;
    fs::create_directory(folder.path() / "daten");
    folder.writeBytes("daten/echt.txt", "alt");
    const struct {
        const char* link;
        fs::path target;      // what the link holds
        const char* written;  // the file that gets the content
    } cases[] = {
        {"relativ.txt", "daten/echt.txt", "daten/echt.txt"},
        {"absolut.txt", folder.path() / "daten/echt.txt", "daten/echt.txt"},
        {"kette.txt", "relativ.txt", "daten/echt.txt"},
        {"daten/zurueck.txt", "echt.txt", "daten/echt.txt"},
        {"ins_leere.txt", "daten/neu.txt", "daten/neu.txt"},
    };
    // Each round writes different content, so every case's write can be told apart from the ones
    // before it.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        fs::create_symlink(c.target, folder.path() / c.link);
        const std::string content = "Runde " + std::to_string(++round);
        saveFileAtomically(folder.text(c.link), content);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path() / c.link)));
        EXPECT_EQ(contentOf(folder.path() / c.written), content);
    }
    // The link to the missing "daten/neu.txt" created that file; "zurueck.txt" resolved relative
    // to its own folder "daten".
    EXPECT_EQ(namesIn(folder.path() / "daten"),
              (std::vector<std::string>{"echt.txt", "neu.txt", "zurueck.txt"}));

    // Two links that name each other have no end to follow, which is reported as a path or file
    // access error.
    fs::create_symlink("kreis_b.txt", folder.path() / "kreis_a.txt");
    fs::create_symlink("kreis_a.txt", folder.path() / "kreis_b.txt");
    EXPECT_EQ(errorNumberOf([&] { saveFileAtomically(folder.text("kreis_a.txt"), "x"); }),
              err::PathFileAccess);
}

// A folder, a pipe or a device is never replaced by a file, and a pipe is not
// waited on.
TEST(AtomicSave, RefusesTargetsThatAreNoFile) {
    TempFolder folder;
    fs::create_directory(folder.path() / "ordner");
    // Opening a FIFO for writing blocks while no reader exists, so the refusal must come before
    // any such open.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder.text("ordner"), err::PathFileAccess},
        {folder.text("pipe"), err::PathFileAccess},
        {"/dev/null", err::PathFileAccess},
        {folder.text("fehlt/datei.txt"), err::PathNotFound},
        {"", err::PathFileAccess},
    };
    // A missing folder gives PathNotFound; a folder, a pipe, a device and the empty path give
    // PathFileAccess.
    for (const auto& c : cases) {
        EXPECT_EQ(errorNumberOf([&] { saveFileAtomically(c.path, "x"); }), c.error) << c.path;
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "ordner"));
    EXPECT_TRUE(fs::is_fifo(folder.path() / "pipe"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(AtomicSave, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    using Call = FailingSaveCall::Call;
    // ENOSPC and EDQUOT map to DiskFull, EACCES at the rename to PermissionDenied, and the rest to
    // PathFileAccess, for example EXDEV at the rename.
    const struct {
        Call call;
        int errnoValue;
        int error;
    } cases[] = {
        {Call::CreateNew, ENOSPC, err::DiskFull},
        {Call::CreateNew, EMFILE, err::PathFileAccess},
        {Call::Write, ENOSPC, err::DiskFull},
        {Call::Write, EDQUOT, err::DiskFull},
        {Call::Write, EIO, err::PathFileAccess},
        {Call::Sync, EIO, err::PathFileAccess},
        {Call::Close, ENOSPC, err::DiskFull},
        {Call::Rename, EXDEV, err::PathFileAccess},
        {Call::Rename, EACCES, err::PermissionDenied},
    };
    TempFolder folder;
    folder.writeBytes("spiel.var", "alt\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.call)) + " errno " +
                     std::to_string(c.errnoValue));
        // Declared in the loop body, so each case gets an object of its own.
        const FailingSaveCall failing(c.call, c.errnoValue);
        EXPECT_EQ(errorNumberOf([&] { saveFileAtomically(folder.text("spiel.var"), "neu\r\n"); }),
                  c.error);
        EXPECT_EQ(contentOf(folder.path() / "spiel.var"), "alt\r\n");
        // After every failure the folder holds the target alone, with no temporary file.
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"spiel.var"});
    }
}

// The save needs a new file beside the target: a folder that takes none is
// named, also when the target does not exist yet.
TEST(AtomicSave, AFolderThatTakesNoNewFileIsNamed) {
    TempFolder folder;
    folder.writeBytes("da.txt", "alt");
    // Making the new file fail with EROFS simulates a folder that takes no new file.
    const FailingSaveCall readOnlyFolder(FailingSaveCall::Call::CreateNew, EROFS);
    const std::string denied = "Zugriff verweigert: Im Ordner „"_cp + folder.text() +
                               "“ kann keine Datei angelegt werden."_cp;
    const struct {
        const char* name;
        std::string description;
    } cases[] = {
        {"da.txt", denied +
                       " Die Datei „da.txt“ wird nur über eine neue Datei in diesem Ordner ersetzt "
                       "und bleibt deshalb unverändert."_cp},
        {"neu.txt", denied},
    };
    // For an existing target the message adds a sentence saying that file stays unchanged; for a
    // new name only the folder is named.
    for (const auto& c : cases) {
        try {
            saveFileAtomically(folder.text(c.name), "neu");
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), err::PermissionDenied);
            EXPECT_EQ(error.description(), c.description);
        }
    }
    // Neither "neu.txt" nor a temporary file was left.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"da.txt"});
}

}  // namespace
}  // namespace platform
