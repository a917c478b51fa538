// Every save of the program, reached as a user reaches it, against what a disk
// can do to it: a folder that takes no new file, a full disk, a folder where
// the file should go, and a folder that vanishes while the save runs. Each
// time the old file stays byte for byte, no temporary file is left behind, the
// error's description is shown, and the window saves again once the disk is
// well.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "adventure/frmAbenteuerbuilder.h"
#include "deck/deck_file_fixture.h"
#include "deck/frmMover.h"
#include "platform/filesystem.h"
#include "preview/frmStati.h"
#include "shell/modMain.h"
#include "support/file_faults.h"

using namespace harness;

class SavingUnderFaults;

namespace {

namespace fs = std::filesystem;

// How a window comes to hold something to save, and how the user saves it.
struct SaveCommand {
    const char* name;
    const char* path;  // the file it writes, below the program folder
    void (SavingUnderFaults::*prepare)();
    // Saves to the path; the heading tool always writes its own file.
    void (SavingUnderFaults::*save)(const std::string& path);
    std::string written;  // bytes that the saved file holds
};

// A fault of the disk during one save.
struct DiskFault {
    const char* name;
    bool targetIsAFolder;  // a folder stands where the file goes, and no old file
    // What happens to the disk while the save runs, for as long as it lives.
    std::unique_ptr<SaveCallsInTest> (*inject)(const fs::path& folder);
    bool folderMovedAway;  // the save's folder is found under movedAway() afterwards
    std::string (*message)(const std::string& folder, const std::string& file);
};

fs::path movedAway(const fs::path& folder) {
    return fs::path(folder.string() + ".weg");
}

// The folder moves away just before the save's first system call of this kind.
std::unique_ptr<SaveCallsInTest> folderVanishesAt(AtSaveCall::Call call, const fs::path& folder) {
    return std::make_unique<AtSaveCall>(call, [folder] {
        if (fs::exists(folder)) fs::rename(folder, movedAway(folder));
        return 0;
    });
}

const DiskFault kFaults[] = {
    // Running as root, no permission stops the write: the folder refuses the
    // new file as a read-only one does.
    {"ReadOnlyFolder", false,
     [](const fs::path&) -> std::unique_ptr<SaveCallsInTest> {
         return std::make_unique<FailingSaveCall>(AtSaveCall::Call::CreateNew, EACCES);
     },
     false,
     [](const std::string& folder, const std::string& file) {
         return "Zugriff verweigert: Im Ordner „"_cp + folder +
                "“ kann keine Datei angelegt werden. Die Datei „"_cp + file +
                "“ wird nur über eine neue Datei in diesem Ordner ersetzt und bleibt deshalb "
                "unverändert."_cp;
     }},
    {"FullDisk", false,
     [](const fs::path&) -> std::unique_ptr<SaveCallsInTest> {
         return std::make_unique<FullDisk>(8);
     },
     false, [](const std::string&, const std::string&) { return errorDescription(err::DiskFull); }},
    {"TargetIsAFolder", true, [](const fs::path&) { return std::unique_ptr<SaveCallsInTest>(); },
     false,
     [](const std::string&, const std::string&) { return errorDescription(err::PathFileAccess); }},
    {"FolderVanishesBeforeTheFileIsMade", false,
     [](const fs::path& folder) { return folderVanishesAt(AtSaveCall::Call::CreateNew, folder); },
     true,
     [](const std::string&, const std::string&) { return errorDescription(err::PathNotFound); }},
    {"FolderVanishesWhileTheFileIsWritten", false,
     [](const fs::path& folder) { return folderVanishesAt(AtSaveCall::Call::Write, folder); }, true,
     [](const std::string&, const std::string&) { return errorDescription(err::PathNotFound); }},
};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Every name in the folder, hidden ones too: a file with its bytes, a folder
// with the names in it.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string& content = contents[entry.path().filename().string()];
        if (!entry.is_directory()) {
            content = bytesOf(entry.path());
            continue;
        }
        content = "Ordner:";
        for (const auto& inner : fs::directory_iterator(entry.path()))
            content += " " + inner.path().filename().string();
    }
    return contents;
}

void PrintTo(const SaveCommand& command, std::ostream* out) {
    *out << command.name;
}
void PrintTo(const DiskFault& fault, std::ostream* out) {
    *out << fault.name;
}

const std::string kOldFile = "alter Inhalt, der bleiben muss\r\n";

}  // namespace

class SavingUnderFaults : public DeckFileTest,
                          public ::testing::WithParamInterface<std::tuple<SaveCommand, DiskFault>> {
  public:
    void prepareAdventure() {
        editor().show();
        type(editor().txtAbenteuerName, "Fehlerprobe");
    }
    void saveAdventure(const std::string& path) {
        fileDialog.choose(path);
        click(editor().cmdSpeichern);
    }

    void prepareStatusList() {
        stati().show();
        stati().lstStatis.addItem("fehlerprobe; true");
    }
    void saveStatusList(const std::string& path) {
        fileDialog.choose(path);
        click(stati().cmdSpeichern);
    }

    void prepareDeck() {
        open();
        addLeader("1001");
        type(deck.txtName, "Fehlerprobe");
    }
    void saveDeck(const std::string& path) {
        fileDialog.choose(path);
        click(deck.cmdSpeichern);
    }

    // The heading "Nummer" moved from 60 to 70 in the tool opened by "&M".
    void prepareHeadings() {
        open();
        click(deck.Command3);
        type(mover().Combo1, "0");
        click(mover().Command3);
    }
    void saveHeadings(const std::string&) { click(mover().Command4); }

  private:
    static frmAbenteuerbuilder& editor() { return frmAbenteuerbuilder::instance(); }
    static frmStati& stati() { return frmStati::instance(); }
    static frmMover& mover() { return frmMover::instance(); }
};

TEST_P(SavingUnderFaults, KeepTheOldFileLeaveNoTemporaryFileSayWhyAndSaveAgain) {
    const auto& [command, fault] = GetParam();
    (this->*command.prepare)();
    const std::string target = folder.path(command.path);
    const std::string folderText = target.substr(0, target.rfind('/'));
    folder.write(command.path + std::string(fault.targetIsAFolder ? "/inhalt.txt" : ""), kOldFile);
    const fs::path saveFolder = nativePath(folderText);
    const std::map<std::string, std::string> before = contentsOf(saveFolder);

    {
        const std::unique_ptr<SaveCallsInTest> injected = fault.inject(saveFolder);
        (this->*command.save)(target);
    }
    EXPECT_EQ(messages.onlyPrompt(), fault.message(folderText, bareFileName(target)));
    messages.clear();
    if (fault.folderMovedAway) {
        EXPECT_FALSE(fs::exists(saveFolder)) << "the save made the vanished folder again";
        fs::rename(movedAway(saveFolder), saveFolder);
    }
    EXPECT_EQ(contentsOf(saveFolder), before);

    // The window goes on working: with the disk well again, the same save succeeds.
    if (fault.targetIsAFolder) fs::remove_all(nativePath(target));
    (this->*command.save)(target);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_NE(bytesOf(nativePath(target)).find(command.written), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    EverySave, SavingUnderFaults,
    ::testing::Combine(
        ::testing::Values(
            SaveCommand{"Adventure", "Abenteuer/held.adv", &SavingUnderFaults::prepareAdventure,
                        &SavingUnderFaults::saveAdventure,
                        fctZeileUmwandeln("Fehlerprobe") + "\r\n"},
            SaveCommand{"StatusList", "Listen/spiel.var", &SavingUnderFaults::prepareStatusList,
                        &SavingUnderFaults::saveStatusList, "fehlerprobe; true\r\n"},
            SaveCommand{"Deck", "Decks/probe.dec", &SavingUnderFaults::prepareDeck,
                        &SavingUnderFaults::saveDeck, "\tFehlerprobe\r\n"},
            SaveCommand{"HeadingFile", "ueberschrift.txt", &SavingUnderFaults::prepareHeadings,
                        &SavingUnderFaults::saveHeadings, " 70\r\n"}),
        ::testing::ValuesIn(kFaults)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });
