// Scans over the rows of lists of 32,767 rows (the model), each beside the
// same scan over a plain vector of the same strings: reading every row, a
// status script over the status list, the search for a section's row and for
// a catalogue row by text and by card number.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adventure/link_target.h"
#include "bench_inputs.h"
#include "fresh_model.h"
#include "platform/forms/application.h"
#include "platform/forms/list_controls.h"
#include "preview/status_list.h"
#include "preview/status_script.h"

namespace {

constexpr int kRows = 32767;

class BenchScanForm : public platform::GlobalForm<BenchScanForm> {
  public:
    BenchScanForm() : GlobalForm("BenchScanForm") {}
    platform::ListBox list{*this, "list"};
    platform::ComboBox combo{*this, "combo"};
};

// Status rows "name; true" that no script name matches.
const std::vector<std::string>& statusRows() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> made;
        for (int i = 0; i < kRows; ++i) made.push_back("variable_" + std::to_string(i) + "; true");
        return made;
    }();
    return rows;
}

// Section rows: "1000; Kommentar       ; story", keys from 1000 up.
const std::vector<std::string>& sectionRows() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> made;
        for (int i = 0; i < kRows; ++i)
            made.push_back(std::to_string(1000 + i) + "; Kommentar      ; Der Weg fuehrt weiter");
        return made;
    }();
    return rows;
}

platform::ListBox& listWith(const std::vector<std::string>& rows) {
    platform::ListBox& list = BenchScanForm::instance().list;
    if (list.listCount() != static_cast<int>(rows.size()) || list.list(0) != rows[0]) {
        std::vector<platform::ItemList::Row> made;
        for (const std::string& row : rows) made.push_back({row, 0});
        list.setRows(std::move(made));
    }
    return list;
}

void countRows(benchmark::State& state) {
    state.counters["rows"] = kRows;
}

// --- every row read through List(i) ---

void BM_Scan_ReadEveryRow_ListBox(benchmark::State& state) {
    const bench::FreshModel model;
    platform::ListBox& list = listWith(statusRows());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int i = 0; i < list.listCount(); ++i) bytes += list.list(i).size();
        benchmark::DoNotOptimize(bytes);
    }
    countRows(state);
}
BENCHMARK(BM_Scan_ReadEveryRow_ListBox)->Unit(benchmark::kMicrosecond);

void BM_Scan_ReadEveryRow_Baseline_Vector(benchmark::State& state) {
    const std::vector<std::string>& rows = statusRows();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) bytes += std::string(rows[i]).size();
        benchmark::DoNotOptimize(bytes);
    }
    countRows(state);
}
BENCHMARK(BM_Scan_ReadEveryRow_Baseline_Vector)->Unit(benchmark::kMicrosecond);

// --- a status script: each statement scans every row ---

// Three statements whose names no row has: a definition, an assignment and a
// condition; each looks at every row. The two rows they add go again.
void runStatusScript(status_script::StatusTable& table) {
    status_script::runAssignmentBlock(table, "def neu = false; zaehler = 5",
                                      status_script::Brackets::RemoveFromParts);
    status_script::runConditionalBlock(table, "if schluessel = true then 1012",
                                       [](const std::string&) { return false; });
}

void BM_Scan_StatusScript_StatusList(benchmark::State& state) {
    const bench::FreshModel model;
    platform::ListBox& list = listWith(statusRows());
    StatusList table(list);
    for (auto _ : state) {
        runStatusScript(table);
        state.PauseTiming();
        list.removeItem(kRows + 1);
        list.removeItem(kRows);
        state.ResumeTiming();
    }
    countRows(state);
}
BENCHMARK(BM_Scan_StatusScript_StatusList)->Unit(benchmark::kMicrosecond);

void BM_Scan_StatusScript_Baseline_Vector(benchmark::State& state) {
    status_script::StatusRows table(statusRows());
    for (auto _ : state) {
        runStatusScript(table);
        state.PauseTiming();
        table.rows.resize(kRows);
        state.ResumeTiming();
    }
    countRows(state);
}
BENCHMARK(BM_Scan_StatusScript_Baseline_Vector)->Unit(benchmark::kMicrosecond);

// --- a section row by its key, searched from the top (a key no row has) ---

void BM_Scan_SectionRowByKey_ListBox(benchmark::State& state) {
    const bench::FreshModel model;
    const platform::ListBox& list = listWith(sectionRows());
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.rows().findFirst([](const platform::ItemList::RowView& row) {
            return std::string_view(row.text).substr(0, 4) == "0999";
        }));
    }
    countRows(state);
}
BENCHMARK(BM_Scan_SectionRowByKey_ListBox)->Unit(benchmark::kMicrosecond);

void BM_Scan_SectionRowByKey_Baseline_Vector(benchmark::State& state) {
    const std::vector<std::string>& rows = sectionRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
            return std::string_view(row).substr(0, 4) == "0999";
        }));
    }
    countRows(state);
}
BENCHMARK(BM_Scan_SectionRowByKey_Baseline_Vector)->Unit(benchmark::kMicrosecond);

// --- the row a jump leads to: the section list's first row of the key ---

// The key of the last of n section rows, looked up in a list of n rows.
void BM_JumpTarget_SectionRowByKey(benchmark::State& state) {
    const bench::FreshModel model;
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> rows(sectionRows().begin(), sectionRows().begin() + count);
    const platform::ListBox& list = listWith(rows);
    const std::string key = rows.back().substr(0, 4);
    for (auto _ : state) benchmark::DoNotOptimize(firstRowKeyedBy(list, key));
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_JumpTarget_SectionRowByKey)->Arg(1000)->Arg(9000)->Arg(kRows);

// --- a catalogue row: an editable combo's text selects the row equal to it ---

platform::ComboBox& catalogueCombo() {
    platform::ComboBox& combo = BenchScanForm::instance().combo;
    const std::vector<std::string>& rows = bench::listRows(kRows);
    if (combo.listCount() != kRows) {
        std::vector<platform::ItemList::Row> made;
        for (const std::string& row : rows) made.push_back({row, 0});
        combo.setRows(std::move(made));
    }
    return combo;
}

void BM_Scan_CatalogueRowByText_ComboBox(benchmark::State& state) {
    const bench::FreshModel model;
    platform::ComboBox& combo = catalogueCombo();
    int flip = 0;
    for (auto _ : state) {
        // Alternating texts, so that each assignment changes the text; no row has them.
        combo.setText(flip++ % 2 ? "keine Karte" : "keine Karte!");
        benchmark::DoNotOptimize(combo.listIndex());
    }
    countRows(state);
}
BENCHMARK(BM_Scan_CatalogueRowByText_ComboBox)->Unit(benchmark::kMicrosecond);

void BM_Scan_CatalogueRowByText_Baseline_Vector(benchmark::State& state) {
    const std::vector<std::string>& rows = bench::listRows(kRows);
    int flip = 0;
    for (auto _ : state) {
        const std::string wanted = flip++ % 2 ? "keine Karte" : "keine Karte!";
        benchmark::DoNotOptimize(std::find(rows.begin(), rows.end(), wanted));
    }
    countRows(state);
}
BENCHMARK(BM_Scan_CatalogueRowByText_Baseline_Vector)->Unit(benchmark::kMicrosecond);

}  // namespace
