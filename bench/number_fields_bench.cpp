// Catalogue fields that hold no 16-bit number, beside the same catalogue with
// ordinary numbers, measured in the same run: the catalogue list rebuilt by a
// click on "Alle" (every line's type converted), and "&Laden" of the largest
// deck (every entry's type and maximum number of copies converted for the
// deck list, its counts and its strength). 32,767 cards each.

#include <benchmark/benchmark.h>

#include <string>

#include "chosen_file.h"
#include "counted_messages.h"
#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "fresh_model.h"
#include "platform/atomic_save.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"

namespace {

using bench::CardNumbers;

// The deck builder loaded on the catalogue written with those numbers.
struct BuilderOn {
    explicit BuilderOn(CardNumbers numbers) : deck(frmDeckbuilder::instance()) {
        bench::useDeckProgramFolder(numbers);
        platform::Application::get().setFileDialogHost(&dialog);
        platform::Application::get().setMessageBoxHost(&messages);
        deck.load();
    }
    bench::FreshModel model;
    frmDeckbuilder& deck;
    bench::ChosenFile dialog;
    bench::CountedMessages messages;  // a message means the command refused
};

// A click on "Alle": the catalogue list rebuilt from every line.
void BM_NumberFields_CatalogueRebuild(benchmark::State& state, CardNumbers numbers) {
    BuilderOn fixture(numbers);
    for (auto _ : state) fixture.deck.optKarten[0].userClick();
    state.counters["rows"] = fixture.deck.lstKartenliste.listCount();
}
BENCHMARK_CAPTURE(BM_NumberFields_CatalogueRebuild, ordinary, CardNumbers::Ordinary)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumberFields_CatalogueRebuild, types_beyond_16_bits,
                  CardNumbers::TypesBeyond16Bits)
    ->Unit(benchmark::kMillisecond);

// "&Laden" of a deck of 32,767 entries: read, named, listed, counted, weighed.
void BM_NumberFields_LoadLargestDeck(benchmark::State& state, CardNumbers numbers) {
    BuilderOn fixture(numbers);
    fixture.dialog.path = platform::programFolder() + "/gross.dec";
    platform::saveFileAtomically(fixture.dialog.path,
                                 bench::largestDeckFile(bench::deckCardLines()));
    for (auto _ : state) fixture.deck.cmdLaden.userClick();
    if (fixture.deck.lstDeck.listCount() != bench::kDeckCards) state.SkipWithError("not loaded");
    if (fixture.messages.shown > 0) state.SkipWithError("a message was shown");
}
BENCHMARK_CAPTURE(BM_NumberFields_LoadLargestDeck, ordinary, CardNumbers::Ordinary)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumberFields_LoadLargestDeck, types_beyond_16_bits,
                  CardNumbers::TypesBeyond16Bits)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumberFields_LoadLargestDeck, max_counts_beyond_16_bits,
                  CardNumbers::MaxCountsBeyond16Bits)
    ->Unit(benchmark::kMillisecond);

}  // namespace
