// The deck builder's model with a catalogue of 32,767 cards: opening the
// window (read, decode, list filled), a click on the heading "Name", a click
// on a group option. Their baselines, the same work in plain code, are in
// limit_bench.cpp. Beside them, on 2,000 cards, the neighbour-exchange sort
// that the program does not use, against the keyed stable sort it uses.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "fresh_model.h"
#include "plain_catalogue.h"
#include "tools/card.h"
#include "tools/neighbour_exchange_sort.h"
#include "tools/random_cards.h"

namespace {

constexpr int kNumberHeading = 0;
constexpr int kNameHeading = 1;
constexpr int kNameField = 4;

void BM_DeckBuilder_Open(benchmark::State& state) {
    const bench::FreshModel model;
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

// A click on "Name": the catalogue sorted by name and the list rebuilt. Before
// each, untimed, a click on "Nummer" puts the catalogue back in number order.
void BM_DeckBuilder_SortByName(benchmark::State& state) {
    const bench::FreshModel model;
    bench::useDeckProgramFolder();
    frmDeckbuilder& deck = frmDeckbuilder::instance();
    deck.load();
    for (auto _ : state) {
        state.PauseTiming();
        deck.lblueberschrifft[kNumberHeading].userClick();
        state.ResumeTiming();
        deck.lblueberschrifft[kNameHeading].userClick();
    }
    if (deck.lstKartenliste.listCount() != bench::kDeckCards) state.SkipWithError("rows");
}
BENCHMARK(BM_DeckBuilder_SortByName)->Unit(benchmark::kMillisecond);

// A click on a group option: the list rebuilt for "Alle" (every card) or
// "Kreaturen" (about a quarter of them).
void BM_DeckBuilder_GroupSwitch(benchmark::State& state) {
    const bench::FreshModel model;
    bench::useDeckProgramFolder();
    frmDeckbuilder& deck = frmDeckbuilder::instance();
    deck.load();
    const int group = static_cast<int>(state.range(0));
    for (auto _ : state) deck.optKarten[group].userClick();
    state.counters["rows"] = deck.lstKartenliste.listCount();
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

// The sort the program uses: each line's field taken once, the keys sorted
// with std::stable_sort, the lines moved into their order.
void BM_Sort2000_ColumnSort(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> lines = lines2000();
        state.ResumeTiming();
        bench::stableSortByField(lines, kNameField);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Sort2000_ColumnSort)->Unit(benchmark::kMillisecond);

// The neighbour-exchange sort, which the program does not use: both lines
// split at every comparison.
void BM_Sort2000_NeighbourExchange(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> lines = lines2000();
        state.ResumeTiming();
        demo::neighbourExchangeSort(lines, kNameField, demo::FieldLookup::EveryComparison);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Sort2000_NeighbourExchange)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
