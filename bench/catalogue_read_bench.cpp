// Reading a catalogue of 32,767 card lines the way the deck builder does,
// step by step, beside a plain read of the same file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench_inputs.h"
#include "gamedata/card_catalogue.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "shell/modMain.h"

namespace {

constexpr int kCards = 32767;

// The size is taken by reading the whole file within kCatalogueFileBound. It sizes the fread
// buffer and the throughput.
std::size_t fileSize(const std::string& path) {
    return platform::readFileBytes(path, kCatalogueFileBound).size();
}

// Every benchmark reports the whole file per iteration, header lines included, even those that
// skip them, so their byte rates compare directly.
void reportBytes(benchmark::State& state, const std::string& path) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(path)));
}

void BM_Baseline_FreadWholeFile(benchmark::State& state) {
    const std::string& path = bench::catalogueFile(kCards);
    const std::string native = platform::nativePath(path).string();
    // The buffer is made once, outside the loop, so only open, read and close are timed.
    std::vector<char> buffer(fileSize(path));
    for (auto _ : state) {
        std::FILE* file = std::fopen(native.c_str(), "rb");
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
        // Passing the read count keeps the compiler from dropping the fread.
        benchmark::DoNotOptimize(read);
    }
    reportBytes(state, path);
}
BENCHMARK(BM_Baseline_FreadWholeFile)->Unit(benchmark::kMillisecond);

void BM_Catalogue_ReadFileBytes(benchmark::State& state) {
    const std::string& path = bench::catalogueFile(kCards);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readFileBytes(path, kCatalogueFileBound));
    reportBytes(state, path);
}
BENCHMARK(BM_Catalogue_ReadFileBytes)->Unit(benchmark::kMillisecond);

// Reads the card lines after the two header lines and hands each to a consumer.
template <class Consume>
void readCardLines(const std::string& path, Consume consume) {
    platform::TextFileReader file(path, kCatalogueFileBound);
    // The two header lines are read and thrown away; only card lines reach the consumer.
    file.readLine();
    file.readLine();
    while (!file.atEnd()) consume(file.readLine());
    file.close();
}

void BM_Catalogue_Lines(benchmark::State& state) {
    const std::string& path = bench::catalogueFile(kCards);
    for (auto _ : state)
        readCardLines(path, [](std::string line) { benchmark::DoNotOptimize(line.data()); });
    reportBytes(state, path);
}
BENCHMARK(BM_Catalogue_Lines)->Unit(benchmark::kMillisecond);

void BM_Catalogue_LinesTransformed(benchmark::State& state) {
    const std::string& path = bench::catalogueFile(kCards);
    for (auto _ : state)
        readCardLines(path, [](std::string line) {
            // The transformed copy is kept alive so that the transform is not optimised out.
            std::string plain = fctZeileUmwandeln(line);
            benchmark::DoNotOptimize(plain.data());
        });
    reportBytes(state, path);
}
BENCHMARK(BM_Catalogue_LinesTransformed)->Unit(benchmark::kMillisecond);

void BM_Catalogue_LinesTransformedSplit(benchmark::State& state) {
    const std::string& path = bench::catalogueFile(kCards);
    for (auto _ : state) {
        // Every transformed line is kept, as the load keeps them, so the growing vector's cost is
        // timed too. The field count uses each split's result.
        std::vector<std::string> cards;
        std::size_t fields = 0;
        readCardLines(path, [&](std::string line) {
            cards.push_back(fctZeileUmwandeln(line));
            fields += platform::split(cards.back(), "\t").size();
        });
        benchmark::DoNotOptimize(fields);
    }
    reportBytes(state, path);
}
BENCHMARK(BM_Catalogue_LinesTransformedSplit)->Unit(benchmark::kMillisecond);

// The split alone, over the plain card lines already in memory, beside a split
// that sizes its vector first and one that makes no strings at all.
const std::vector<std::string>& plainCardLines() {
    // The lines are read and transformed once, on the first call, which each benchmark makes
    // before its timed loop.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> read;
        readCardLines(bench::catalogueFile(kCards),
                      [&](std::string line) { read.push_back(fctZeileUmwandeln(line)); });
        return read;
    }();
    return lines;
}

void BM_Split_PlatformSplit(benchmark::State& state) {
    const auto& lines = plainCardLines();
    for (auto _ : state)
        for (const std::string& line : lines) {
            auto fields = platform::split(line, "\t");
            benchmark::DoNotOptimize(fields.data());
        }
    // The bytes are only the plain lines' lengths, without line ends or header lines, so they
    // differ from the file size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(lines)));
}
BENCHMARK(BM_Split_PlatformSplit)->Unit(benchmark::kMillisecond);

void BM_Baseline_SplitReserved(benchmark::State& state) {
    const auto& lines = plainCardLines();
    for (auto _ : state)
        for (const std::string& line : lines) {
            std::vector<std::string> fields;
            // Tabs plus one is the field count: "a\tb\tc" has two tabs and three fields, so the
            // vector never grows.
            fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) +
                           1);
            std::size_t from = 0;
            for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos;
                 from = tab + 1)
                fields.emplace_back(line, from, tab - from);
            // The text after the last tab is the final field; a line ending in a tab adds an empty
            // one, and a line without tabs gives a single field.
            fields.emplace_back(line, from);
            benchmark::DoNotOptimize(fields.data());
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(lines)));
}
BENCHMARK(BM_Baseline_SplitReserved)->Unit(benchmark::kMillisecond);

void BM_Baseline_SplitViews(benchmark::State& state) {
    const auto& lines = plainCardLines();
    // The view vector lives outside the loops and is cleared per line, so its capacity is reused.
    // The views stay valid because the lines are static.
    std::vector<std::string_view> fields;
    for (auto _ : state)
        for (const std::string& line : lines) {
            fields.clear();
            std::string_view rest(line);
            // remove_prefix(tab + 1) drops the field and its tab, so the next find starts at the
            // next field.
            for (std::size_t tab; (tab = rest.find('\t')) != std::string_view::npos;
                 rest.remove_prefix(tab + 1))
                fields.push_back(rest.substr(0, tab));
            fields.push_back(rest);
            benchmark::DoNotOptimize(fields.data());
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::totalBytes(lines)));
}
BENCHMARK(BM_Baseline_SplitViews)->Unit(benchmark::kMillisecond);

}  // namespace
