// The deck builder's model with a catalogue of 32,767 cards: opening the window
// (read, decode, list filled), a column sort, a group switch; and the column
// sort beside the neighbour-exchange sort on 2,000 cards.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deck/card_sort.h"
#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "gamedata/card_catalogue.h"
#include "platform/filesystem.h"
#include "platform/forms/list_controls.h"
#include "platform/textfile.h"
#include "tools/card.h"
#include "tools/neighbour_exchange_sort.h"
#include "tools/random_cards.h"

namespace {

constexpr int kNameHeading = 1;
constexpr int kNameField = 4;

// Baseline of the opening: the catalogue's lines read into memory.
void BM_Baseline_ReadCatalogueLines(benchmark::State& state) {
    bench::useDeckProgramFolder();
    const std::string path = platform::programFolder() + "/Spieldaten/Karten/katalog.txt";
    for (auto _ : state) {
        std::vector<std::string> lines;
        platform::TextFileReader file(path, kCatalogueFileBound);
        while (!file.atEnd()) lines.push_back(file.readLine());
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Baseline_ReadCatalogueLines)->Unit(benchmark::kMillisecond);

void BM_DeckBuilder_Open(benchmark::State& state) {
    bench::useDeckProgramFolder();
    frmDeckbuilder& deck = frmDeckbuilder::instance();
    for (auto _ : state) {
        deck.load();
        state.PauseTiming();
        if (deck.lstKartenliste.listCount() != bench::kDeckCards) state.SkipWithError("rows");
        deck.unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeckBuilder_Open)->Unit(benchmark::kMillisecond);

// Baseline of the sort: the same lines copied and sorted whole with std::stable_sort.
void BM_Baseline_StableSortWholeLines(benchmark::State& state) {
    const std::vector<std::string>& lines = bench::deckCardLines();
    for (auto _ : state) {
        std::vector<std::string> copy = lines;
        std::stable_sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_Baseline_StableSortWholeLines)->Unit(benchmark::kMillisecond);

// The sort of the catalogue's lines by name alone.
void BM_DeckBuilder_SortLinesOnly(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> lines = bench::deckCardLines();
        state.ResumeTiming();
        sortCardLines(lines, kNameField);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_DeckBuilder_SortLinesOnly)->Unit(benchmark::kMillisecond);

// A click on "Name": the catalogue sorted by name and the list rebuilt.
void BM_DeckBuilder_SortByName(benchmark::State& state) {
    bench::useDeckProgramFolder();
    frmDeckbuilder& deck = frmDeckbuilder::instance();
    deck.load();
    const std::vector<std::string> unsorted = deck.arrKarten;
    for (auto _ : state) {
        state.PauseTiming();
        deck.arrKarten = unsorted;
        state.ResumeTiming();
        deck.lblueberschrifft[kNameHeading].userClick();
    }
    deck.unload();
}
BENCHMARK(BM_DeckBuilder_SortByName)->Unit(benchmark::kMillisecond);

// A click on a group option: the list rebuilt for "Alle" (every card) or
// "Kreaturen" (about a quarter of them).
void BM_DeckBuilder_GroupSwitch(benchmark::State& state) {
    bench::useDeckProgramFolder();
    frmDeckbuilder& deck = frmDeckbuilder::instance();
    deck.load();
    const int group = static_cast<int>(state.range(0));
    for (auto _ : state) deck.optKarten[group].userClick();
    state.counters["rows"] = deck.lstKartenliste.listCount();
    deck.unload();
}
BENCHMARK(BM_DeckBuilder_GroupSwitch)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

const std::vector<std::string>& lines2000() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        for (const demo::Card& card : demo::randomCards(2000, 11))
            made.push_back(demo::cardLine(card));
        return made;
    }();
    return lines;
}

void BM_Sort2000_ColumnSort(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> lines = lines2000();
        sortCardLines(lines, kNameField);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Sort2000_ColumnSort)->Unit(benchmark::kMillisecond);

// The neighbour-exchange sort as the deck builder's sort is described: both
// lines split at every comparison.
void BM_Sort2000_NeighbourExchange(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> lines = lines2000();
        demo::neighbourExchangeSort(lines, kNameField, demo::FieldLookup::EveryComparison);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Sort2000_NeighbourExchange)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
