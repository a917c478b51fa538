// The adventure editor's model opening on a catalogue of 32,767 cards, as at
// every start: its six reward lists offer every card. Its limit in plain
// code, the card names read and sorted once, is BM_Limit_SortedRewardRows
// (limit_bench.cpp).

#include <benchmark/benchmark.h>

#include "adventure/frmAbenteuerbuilder.h"
#include "counted_messages.h"
#include "deck_inputs.h"
#include "fresh_model.h"
#include "platform/forms/application.h"

namespace {

void BM_Editor_OpenWithCatalogue(benchmark::State& state) {
    const bench::FreshModel model;
    bench::CountedMessages messages;
    platform::Application::get().setMessageBoxHost(&messages);
    bench::useDeckProgramFolder();
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    for (auto _ : state) {
        editor.load();
        state.PauseTiming();
        if (editor.cboBelohnung6.listCount() != bench::kDeckCards + 1 || messages.shown != 0)
            state.SkipWithError("the reward lists do not offer every card");
        editor.unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Editor_OpenWithCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
