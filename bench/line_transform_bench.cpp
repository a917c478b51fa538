// The line transform over 10 MB of card lines, beside plain copies of the same bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "shell/modMain.h"

namespace {

// 10u << 20 is 10,485,760 bytes, the amount bench::textLines is asked for.
constexpr std::size_t kTenMegabytes = 10u << 20;

// Upper bound: all lines joined once outside the timed loop and copied with one memcpy, so no
// per-line or allocation cost is timed.
void BM_Baseline_MemcpyWhole(benchmark::State& state) {
    const auto& lines = bench::textLines(kTenMegabytes);
    std::string whole;
    for (const auto& line : lines) whole += line;
    std::string target(whole.size(), '\0');
    // target is sized before the loop so only the copy is timed; ClobberMemory makes the written
    // bytes count as observed.
    for (auto _ : state) {
        std::memcpy(target.data(), whole.data(), whole.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * whole.size()));
}
BENCHMARK(BM_Baseline_MemcpyWhole)->Unit(benchmark::kMillisecond);

// Per-line allocation and copy without any transform, so the cost the transform adds over copying
// shows directly.
void BM_Baseline_CopyEachLine(benchmark::State& state) {
    const auto& lines = bench::textLines(kTenMegabytes);
    for (auto _ : state) {
        for (const auto& line : lines) {
            std::string copy(line);
            benchmark::DoNotOptimize(copy.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(lines)));
}
BENCHMARK(BM_Baseline_CopyEachLine)->Unit(benchmark::kMillisecond);

void BM_ZeileUmwandeln(benchmark::State& state) {
    const auto& lines = bench::textLines(kTenMegabytes);
    for (auto _ : state) {
        for (const auto& line : lines) {
            std::string rotated = fctZeileUmwandeln(line);
            benchmark::DoNotOptimize(rotated.data());
        }
    }
    // Bytes are the input lines' total, as in the baselines, so the throughputs compare one to
    // one.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(lines)));
}
BENCHMARK(BM_ZeileUmwandeln)->Unit(benchmark::kMillisecond);

}  // namespace
