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
#include "fresh_model.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"

namespace {

// Row reads and writes one chain may make.
constexpr long kAllowance = 2'000'000;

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
    const bench::FreshModel model;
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
    for (auto _ : state) {
        state.PauseTiming();
        frmStati::instance().lstStatis.clear();
        editor.lstKnoten.setListIndex(0);
        state.ResumeTiming();
        preview.subBehandleScript();
    }
    // Left to the bound on runs, the table would grow to some 19,000 rows.
    const int rows = frmStati::instance().lstStatis.listCount();
    if (rows > 5000) state.SkipWithError("the chain did not stop at its work bound");
    state.counters["status rows"] = rows;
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
