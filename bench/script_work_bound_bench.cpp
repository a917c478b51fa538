// A circle of script runs that grows the status table and scans it again and
// again: one section that leads to itself, with 200 assignments whose names
// are prefixes of each other. Played in the preview (the model) until the
// bound on a chain's work stops it; beside it, reading as many rows from a
// plain vector of strings.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/section_rows.h"
#include "platform/forms/application.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"

namespace {

// Row reads and writes one chain may make.
constexpr long kAllowance = 2'000'000;

class CountMessages : public platform::MessageBoxHost {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest&) override {
        ++shown;
        return platform::MsgResult::OK;
    }
    int shown = 0;
};

typAbschnitt circleSection() {
    typAbschnitt s;
    s.Nummer = 2000;
    s.Flag = "1";
    for (int length = 1; length <= 200; ++length)
        s.Story += std::string(length, 'a') + " = true" + (length < 200 ? "; " : "");
    s.ZielWeiter = "2000";
    return s;
}

void BM_ScriptCircle_ToTheWorkBound(benchmark::State& state) {
    static CountMessages messages;
    platform::Application::get().setMessageBoxHost(&messages);
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    editor.load();
    const typAbschnitt section = circleSection();
    editor.lstKnoten.clear();
    editor.lstKnoten.addItem(createdRow("2000", "", section.Story));
    editor.arrAbschnitte = std::vector<typAbschnitt>{section};
    editor.intAnzahlAbschnitte = 1;
    editor.subFuelleZiele();
    frmVorschau& preview = frmVorschau::instance();
    preview.load();
    const int before = messages.shown;
    for (auto _ : state) {
        state.PauseTiming();
        frmStati::instance().lstStatis.clear();
        editor.lstKnoten.setListIndex(0);
        state.ResumeTiming();
        preview.subBehandleScript();
    }
    if (messages.shown - before != static_cast<int>(state.iterations()))
        state.SkipWithError("the chain did not stop with one message");
    state.counters["status rows"] = frmStati::instance().lstStatis.listCount();
}
BENCHMARK(BM_ScriptCircle_ToTheWorkBound)->Unit(benchmark::kMillisecond);

// The baseline: as many row reads as the allowance, from a vector of strings.
void BM_ScriptCircle_Baseline_ReadRows(benchmark::State& state) {
    const std::vector<std::string> rows(2000, std::string(100, 'a') + "; true");
    for (auto _ : state) {
        std::size_t length = 0;
        for (long read = 0; read < kAllowance; ++read) {
            const std::string row = rows[static_cast<std::size_t>(read) % rows.size()];
            length += row.size();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_ScriptCircle_Baseline_ReadRows)->Unit(benchmark::kMillisecond);

}  // namespace
