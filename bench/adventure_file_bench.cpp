// Saving and loading an adventure of 9,000 sections through the editor's
// commands, beside reading and writing the same bytes plainly.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "adventure/adventure_file.h"
#include "adventure/frmAbenteuerbuilder.h"
#include "bench_editor.h"
#include "fresh_model.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "shell/modMain.h"
#include "support/temp_program_folder.h"
#include "synced_write.h"

namespace {

using platform::operator""_cp;

constexpr int kSections = 9000;

// The chosen file for every dialog; counts message boxes, which must not show.
class BenchHosts : public platform::FileDialogHost, public platform::MessageBoxHost {
  public:
    std::optional<std::string> show(const platform::FileDialogRequest&) override { return path; }
    platform::MsgResult show(const platform::MessageBoxRequest&) override {
        ++messages;
        return platform::MsgResult::OK;
    }
    std::string path;
    int messages = 0;
};

// A fresh editor holding an adventure of 9,000 sections, saved in a program
// folder of its own; the folder goes away with it.
struct Setup {
    bench::FreshModel model;
    harness::TempProgramFolder folder;
    BenchHosts hosts;
    std::string adventurePath = folder.path("gross.adv");

    Setup() {
        platform::Application& app = platform::Application::get();
        app.setFileDialogHost(&hosts);
        app.setMessageBoxHost(&hosts);
        frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
        editor.load();
        editor.txtAbenteuerName.setText("Die große Messung"_cp);
        editor.txtBeschreibung.setText("Neuntausend Abschnitte.\r\nZum Messen.");
        editor.txtNotizen.setText("Notizen");
        editor.arrAbschnitte = bench::storySections(kSections);
        editor.intAnzahlAbschnitte = kSections;
        hosts.path = adventurePath;
        editor.cmdSpeichern_Click();
    }
};

void reportFile(benchmark::State& state, const Setup& setup) {
    const auto bytes = platform::readFileBytes(setup.adventurePath, kAdventureFileBound).size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_kB"] = static_cast<double>(bytes) / 1024;
    if (setup.hosts.messages) state.SkipWithError("a message box was shown");
}

void BM_Adventure_SaveCommand(benchmark::State& state) {
    Setup setup;
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    for (auto _ : state) editor.cmdSpeichern_Click();
    reportFile(state, setup);
}
BENCHMARK(BM_Adventure_SaveCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Adventure_LoadCommand(benchmark::State& state) {
    Setup setup;
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    for (auto _ : state) editor.cmdLaden_Click();
    if (editor.intAnzahlAbschnitte != kSections) state.SkipWithError("not every section loaded");
    reportFile(state, setup);
}
BENCHMARK(BM_Adventure_LoadCommand)->Unit(benchmark::kMillisecond);

// The reader alone: lines, transform, columns, records and rows, without the editor.
void BM_Adventure_ReadFile(benchmark::State& state) {
    Setup setup;
    const std::string& path = setup.adventurePath;
    for (auto _ : state) benchmark::DoNotOptimize(readAdventureFile(path).content.sections.size());
    reportFile(state, setup);
}
BENCHMARK(BM_Adventure_ReadFile)->Unit(benchmark::kMillisecond);

void BM_Baseline_ReadFileBytes(benchmark::State& state) {
    Setup setup;
    const std::string& path = setup.adventurePath;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readFileBytes(path, kAdventureFileBound));
    reportFile(state, setup);
}
BENCHMARK(BM_Baseline_ReadFileBytes)->Unit(benchmark::kMillisecond);

// Baseline of the load: the same bytes read plainly, cut into lines at CR LF,
// each line through the line transform and split at TAB into texts, which are
// kept, as the load keeps every field.
void BM_Baseline_ReadTransformSplit(benchmark::State& state) {
    Setup setup;
    const std::string& path = setup.adventurePath;
    for (auto _ : state) {
        const std::string bytes = platform::readFileBytes(path, kAdventureFileBound);
        std::vector<std::vector<std::string>> lines;
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) end = bytes.size();
            lines.push_back(platform::split(
                fctZeileUmwandeln(std::string_view(bytes).substr(start, end - start)), "\t"));
            start = end + 2;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    reportFile(state, setup);
}
BENCHMARK(BM_Baseline_ReadTransformSplit)->Unit(benchmark::kMillisecond);

// Baseline of the save: the same sections' texts joined at TAB into lines,
// each line through the line transform, the bytes written into a new file
// beside the old one, synced, and renamed over it.
void BM_Baseline_JoinTransformWriteSynced(benchmark::State& state) {
    Setup setup;
    const std::string target = platform::nativePath(setup.adventurePath).string() + ".plain";
    const std::string beside = target + ".new";
    std::vector<std::vector<std::string>> lines;
    for (const typAbschnitt& s : bench::storySections(kSections)) {
        lines.push_back({std::to_string(s.Nummer),
                         s.Story,
                         s.Flag,
                         "",
                         s.ZielA,
                         s.ZielB,
                         s.ZielC,
                         s.ZielD,
                         s.ZielWeiter,
                         s.Bild,
                         s.Belohnung1,
                         s.Belohnung2,
                         s.Belohnung3,
                         s.Hintergrund,
                         s.Spielerdeck,
                         s.Gegnerdeck,
                         s.Ueberschrift,
                         s.Belohnung4,
                         s.Belohnung5,
                         s.Belohnung6,
                         s.AuswahlA,
                         s.AuswahlB,
                         s.AuswahlC,
                         s.AuswahlD,
                         s.Medaillen,
                         s.Kommentar,
                         s.Script,
                         std::to_string(s.Schwierigkeit),
                         std::to_string(s.Verhalten),
                         std::to_string(s.Endtyp)});
    }
    for (auto _ : state) {
        std::string bytes;
        for (const std::vector<std::string>& fields : lines) {
            std::string line;
            for (const std::string& field : fields) (line += field) += '\t';
            line.pop_back();
            bytes += fctZeileUmwandeln(line);
            bytes += "\r\n";
        }
        if (!bench::writeSynced(beside, bytes)) state.SkipWithError("write");
        ::rename(beside.c_str(), target.c_str());
    }
    std::remove(target.c_str());
    reportFile(state, setup);
}
BENCHMARK(BM_Baseline_JoinTransformWriteSynced)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_WriteFileBytes(benchmark::State& state) {
    Setup setup;
    const std::string bytes = platform::readFileBytes(setup.adventurePath, kAdventureFileBound);
    const std::string copy = platform::nativePath(setup.adventurePath).string() + ".copy";
    for (auto _ : state) {
        std::FILE* file = std::fopen(copy.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::remove(copy.c_str());
    reportFile(state, setup);
}
BENCHMARK(BM_Baseline_WriteFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace
