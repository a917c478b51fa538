#include "peak_memory.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adventure/adventure_file.h"
#include "adventure/frmAbenteuerbuilder.h"
#include "bench_editor.h"
#include "chosen_file.h"
#include "counted_messages.h"
#include "deck/deck_artwork.h"
#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "gamedata/card_catalogue.h"
#include "large_picture.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "platform/textfile.h"
#include "qt/qt_front_end.h"
#include "shell/frmMain.h"
#include "support/temp_program_folder.h"

namespace {

constexpr int kSections = 9000;

// Sets the peak back to what the process holds now: the files written for the
// measurement are not the program's. Memory freed since is handed back first.
void restartPeak() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The process's peak resident memory in kB, 0 when the system does not tell.
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void settle() {
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

// The peak a step adds to what the process holds before it, in kB.
template <typename Step>
long peakGrowthKb(Step&& step) {
    restartPeak();
    const long before = peakResidentKb();
    step();
    return peakResidentKb() - before;
}

// The photograph as the picture of the catalogue list's first card: the
// click on its row (texts, picture, paint) beside a plain Qt decode of the
// same bytes, each as the peak it adds.
int measurePicturePeak() {
    bench::useDeckProgramFolder();
    const QByteArray& bytes = bench::largePictureFile();
    bench::CountedMessages messages;
    auto frontEnd = std::make_unique<QtFrontEnd>();
    platform::Application& app = platform::Application::get();
    app.setMessageBoxHost(&messages);
    startProgram();
    app.runUserEvent([] { frmDeckbuilder::instance().show(); });
    settle();
    frmDeckbuilder& builder = frmDeckbuilder::instance();
    long clickKb = 0;
    {
        const bench::LargeCardPictures picture(builder, 1);
        clickKb = peakGrowthKb([&] {
            builder.lstKartenliste.userSelect(0);
            settle();
        });
    }
    bool decoded = false;
    const long decodeKb = peakGrowthKb([&] { decoded = !QImage::fromData(bytes).isNull(); });
    if (builder.cardPanel.picKarte.picture() == cardBackPicture() || !decoded ||
        messages.shown != 0) {
        std::fprintf(stderr, "the picture was not shown or not decoded\n");
        return 1;
    }
    std::printf("click_peak_kB %ld\nplain_decode_peak_kB %ld\ndecoded_kB %ld\nfile_bytes %lld\n",
                clickKb, decodeKb,
                long{bench::kLargePictureSide} * bench::kLargePictureSide * 4 / 1024,
                static_cast<long long>(bytes.size()));
    frontEnd.reset();
    return 0;
}

// Writes the program folder of the large catalogue in a child process and
// returns its path: the cards the benchmark makes for the file are no part of
// the program's memory. The folder outlives the child; the caller removes it.
std::string deckFolderWrittenApart() {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        bench::useDeckProgramFolder();
        const std::string& path = platform::programFolder();
        const bool written =
            ::write(channel[1], path.data(), path.size()) == static_cast<ssize_t>(path.size());
        ::_exit(written ? 0 : 1);  // no clean-up: the folder stays
    }
    ::close(channel[1]);
    std::string path;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || status != 0) return {};
    return path;
}

// A file's size in bytes, without reading it.
long fileBytes(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(platform::nativePath(path), error);
    return error ? 0 : static_cast<long>(size);
}

}  // namespace

int runPeakMemoryMode(const char* argument) {
    const std::string_view mode(argument);
    if (mode == "--peak-memory=picture") return measurePicturePeak();
    const bool loaded = mode == "--peak-memory=loaded";
    if (!loaded && mode != "--peak-memory=started") return -1;

    std::optional<harness::TempProgramFolder> emptyFolder;
    std::string deckFolder, adventurePath;
    if (loaded) {
        deckFolder = deckFolderWrittenApart();
        if (deckFolder.empty()) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 1;
        }
        platform::setProgramFolder(deckFolder);
        adventurePath = platform::programFolder() + "/gross.adv";
        writeAdventureFile(adventurePath, {.name = "Die große Messung",
                                           .description = "Neuntausend Abschnitte.",
                                           .sections = bench::storySections(kSections),
                                           .notes = "Notizen"});
    } else {
        emptyFolder.emplace();
    }

    restartPeak();
    bench::CountedMessages messages;
    bench::ChosenFile dialog;
    dialog.path = adventurePath;
    auto frontEnd = std::make_unique<QtFrontEnd>();
    platform::Application& app = platform::Application::get();
    app.setMessageBoxHost(&messages);
    app.setFileDialogHost(&dialog);
    startProgram();
    settle();
    long dataBytes = 0;
    if (loaded) {
        frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
        app.runUserEvent([&] { editor.cmdLaden.userClick(); });
        settle();
        app.runUserEvent([] { frmDeckbuilder::instance().show(); });
        settle();
        if (editor.intAnzahlAbschnitte != kSections ||
            frmDeckbuilder::instance().lstKartenliste.listCount() != bench::kDeckCards) {
            std::fprintf(stderr, "the adventure or the catalogue did not load\n");
            return 1;
        }
        dataBytes = fileBytes(adventurePath) +
                    fileBytes(platform::programFolder() + "/Spieldaten/Karten/katalog.txt");
    }
    if (messages.shown != 0) {
        std::fprintf(stderr, "a message box was shown\n");
        return 1;
    }
    std::printf("peak_kB %ld\ndata_bytes %ld\n", peakResidentKb(), dataBytes);
    frontEnd.reset();
    if (!deckFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(platform::nativePath(deckFolder), ignored);
    }
    return 0;
}
