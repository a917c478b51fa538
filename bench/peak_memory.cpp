#include "peak_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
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
#include "deck/card_catalogue.h"
#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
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

}  // namespace

int runPeakMemoryMode(const char* argument) {
    const std::string_view mode(argument);
    const bool loaded = mode == "--peak-memory=loaded";
    if (!loaded && mode != "--peak-memory=started") return -1;

    std::optional<harness::TempProgramFolder> emptyFolder;
    std::string adventurePath;
    if (loaded) {
        bench::useDeckProgramFolder();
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
        dataBytes = static_cast<long>(
            platform::readFileBytes(adventurePath, kAdventureFileBound).size() +
            platform::readFileBytes(platform::programFolder() + "/Spieldaten/Karten/katalog.txt",
                                    kCatalogueFileBound)
                .size());
    }
    if (messages.shown != 0) {
        std::fprintf(stderr, "a message box was shown\n");
        return 1;
    }
    std::printf("peak_kB %ld\ndata_bytes %ld\n", peakResidentKb(), dataBytes);
    frontEnd.reset();
    return 0;
}
