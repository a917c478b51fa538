// The physical limits of the deck builder's figures: the same work on the
// same bytes in plain code, without windows. Built into both benchmark
// binaries, so that each figure has its limit in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "deck_inputs.h"
#include "plain_catalogue.h"
#include "platform/collation.h"

namespace {

constexpr int kNameField = 4;

// Reading the catalogue as any program must: the file read whole, cut into
// lines, each through ROT13 and kept, and split at TAB.
void BM_Limit_ReadTransformSplitCatalogue(benchmark::State& state) {
    const std::string& path = bench::deckCatalogueFile();
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        std::size_t count = 0;
        const std::vector<std::string> lines = bench::readPlainLines(path);
        for (const std::string& line : lines) {
            bench::splitFields(line, fields);
            count += fields.size();
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_Limit_ReadTransformSplitCatalogue)->Unit(benchmark::kMillisecond);

// A heading click's sort: the catalogue's lines, in the order of the file
// (number order), stably sorted by the name field; the copy is not timed.
void BM_Limit_StableSortLinesByName(benchmark::State& state) {
    const std::vector<std::string> lines = bench::readPlainLines(bench::deckCatalogueFile());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> sorted = lines;
        state.ResumeTiming();
        bench::stableSortByField(sorted, kNameField);
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_Limit_StableSortLinesByName)->Unit(benchmark::kMillisecond);

// A group click's list: the rows of the group's cards picked from the cards
// kept with their rows and types, and copied into a new list.
void BM_Limit_PickGroupRows(benchmark::State& state) {
    const std::vector<bench::PlainCard> cards = bench::readPlainCards(bench::deckCatalogueFile());
    const int group = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> rows;
        rows.reserve(cards.size());
        for (const bench::PlainCard& card : cards)
            if (bench::plainInGroup(group, card.type)) rows.push_back(card.row);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_Limit_PickGroupRows)->Arg(0)->Unit(benchmark::kMillisecond);

// A card added to a deck of 5,000 entries (its row inserted in its sorted
// place, the counts made again) or removed (a row taken out of the middle,
// the counts made again); the other step, untimed, puts the deck back.
void BM_Limit_DeckEdit(benchmark::State& state, bool add) {
    bench::PlainDeck deck(static_cast<int>(state.range(0)));
    const auto middle = static_cast<std::ptrdiff_t>(deck.rows.size() / 2);
    const bench::PlainDeck::Entry removed = deck.rows[static_cast<std::size_t>(middle)];
    for (auto _ : state) {
        if (add)
            deck.rows.insert(deck.placeOfAdded(), deck.added);
        else
            deck.rows.erase(deck.rows.begin() + middle);
        benchmark::DoNotOptimize(deck.counts());
        state.PauseTiming();
        if (add)
            deck.rows.erase(deck.placeOfAdded() - 1);
        else
            deck.rows.insert(deck.rows.begin() + middle, removed);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_Limit_DeckEdit, add, true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Limit_DeckEdit, remove, false)->Arg(5000)->Unit(benchmark::kMillisecond);

// The editor's reward lists: the catalogue read (read, ROT13, split), every
// card's name with its number, sorted once in the list order, which all six
// lists can share.
void BM_Limit_SortedRewardRows(benchmark::State& state) {
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        const std::vector<std::string> lines = bench::readPlainLines(bench::deckCatalogueFile());
        std::vector<std::pair<std::string, int>> rows;
        rows.reserve(lines.size() + 1);
        rows.emplace_back("", 0);
        for (const std::string& line : lines) {
            bench::splitFields(line, fields);
            rows.emplace_back(fields[4], std::atoi(std::string(fields[0]).c_str()));
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return platform::compareListText(a.first, b.first) < 0;
        });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_Limit_SortedRewardRows)->Unit(benchmark::kMillisecond);

// What the detail view must do: the catalogue read again (read, ROT13,
// split), each card's line found by its id, and the list of the deck's rows,
// each card's row made once for all its copies.
void BM_Limit_ReadAgainListDeck(benchmark::State& state) {
    const std::vector<std::string> ids =
        bench::deckEntryIds(bench::largestDeckFile(bench::deckCardLines()));
    for (auto _ : state) {
        const std::vector<std::string> rows = bench::readAgainAndListDeck(ids);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_Limit_ReadAgainListDeck)->Unit(benchmark::kMillisecond);

}  // namespace
