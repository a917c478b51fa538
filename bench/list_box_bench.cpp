// Filling list boxes with 32,767 rows in random order and reading them back,
// beside the same strings copied into (and sorted in) a plain vector.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "fresh_model.h"
#include "platform/collation.h"
#include "platform/forms/application.h"
#include "platform/forms/list_controls.h"

namespace {

// Added as its own Arg because Range(4096, 32768) with multiplier 2 yields only 4096, 8192, 16384
// and 32768.
constexpr int kMaxRows = 32767;

class BenchListForm : public platform::GlobalForm<BenchListForm> {
  public:
    // Only sortedList has setSorted(true); plainList keeps the control's default.
    BenchListForm() : GlobalForm("BenchListForm") { sortedList.setSorted(true); }

    platform::ListBox sortedList{*this, "sortedList"};
    platform::ListBox plainList{*this, "plainList"};
};

// Clearing first makes every iteration start from an empty list, whatever the previous one left.
// Summing the sizes read back through list(i) puts the read in the timing and gives DoNotOptimize
// a value that depends on every row.
std::size_t fillAndReadBack(platform::ListBox& list, const std::vector<std::string>& rows) {
    list.clear();
    for (const std::string& row : rows) list.addItem(row);
    std::size_t bytes = 0;
    const int count = list.listCount();
    for (int i = 0; i < count; ++i) bytes += list.list(i).size();
    return bytes;
}

// SetComplexityN passes the row count, so Complexity() can fit the timings across the Range
// arguments. The final clear leaves the shared singleton form empty for the next benchmark.
void runListFill(benchmark::State& state, platform::ListBox& list) {
    const auto& rows = bench::listRows(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fillAndReadBack(list, rows));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(rows)));
    state.SetComplexityN(state.range(0));
    list.clear();
}

void BM_ListBox_SortedFill(benchmark::State& state) {
    // The model lives for the whole benchmark, around every iteration.
    const bench::FreshModel model;
    runListFill(state, BenchListForm::instance().sortedList);
}
BENCHMARK(BM_ListBox_SortedFill)
    ->RangeMultiplier(2)
    ->Range(4096, 32768)
    ->Arg(kMaxRows)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ListBox_UnsortedFill(benchmark::State& state) {
    const bench::FreshModel model;
    runListFill(state, BenchListForm::instance().plainList);
}
BENCHMARK(BM_ListBox_UnsortedFill)->Arg(kMaxRows)->Unit(benchmark::kMillisecond);

void BM_ListBox_ReadBackOnly(benchmark::State& state) {
    const bench::FreshModel model;
    auto& list = BenchListForm::instance().sortedList;
    const auto& rows = bench::listRows(kMaxRows);
    // Filled once, untimed, so the loop measures reading alone; listCount() is called again on
    // each pass of the inner loop.
    fillAndReadBack(list, rows);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int i = 0; i < list.listCount(); ++i) bytes += list.list(i).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(rows)));
    list.clear();
}
BENCHMARK(BM_ListBox_ReadBackOnly)->Unit(benchmark::kMillisecond);

// Baseline without reserve; each row is copied again on reading, as a counterpart to the strings
// returned by list(i).
void BM_Baseline_VectorFill(benchmark::State& state) {
    const auto& rows = bench::listRows(kMaxRows);
    for (auto _ : state) {
        std::vector<std::string> copy;
        for (const std::string& row : rows) copy.push_back(row);
        std::size_t bytes = 0;
        for (const std::string& row : copy) bytes += std::string(row).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(rows)));
}
BENCHMARK(BM_Baseline_VectorFill)->Unit(benchmark::kMillisecond);

void BM_Baseline_VectorStableSort(benchmark::State& state) {
    const auto& rows = bench::listRows(kMaxRows);
    for (auto _ : state) {
        // Copied inside the loop so that each iteration sorts the rows in their original order,
        // not already sorted ones.
        std::vector<std::string> copy(rows.begin(), rows.end());
        std::stable_sort(copy.begin(), copy.end(), [](const std::string& a, const std::string& b) {
            // Rows are ordered by platform::compareListText; stable_sort keeps equal rows in input
            // order.
            return platform::compareListText(a, b) < 0;
        });
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(rows)));
}
BENCHMARK(BM_Baseline_VectorStableSort)->Unit(benchmark::kMillisecond);

}  // namespace
