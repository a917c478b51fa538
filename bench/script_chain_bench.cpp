// Script sections that lead on without a choice, played in the preview (the
// model, no window): adventures of 1,000 to 9,000 script sections, each
// leading to the next (see bench_editor.h).

#include <benchmark/benchmark.h>

#include "adventure/frmAbenteuerbuilder.h"
#include "bench_editor.h"
#include "counted_messages.h"
#include "fresh_model.h"
#include "platform/forms/application.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"

namespace {

using bench::kChainBound;

// Selects the section at firstIndex (its row index is its place in the chain)
// with an empty status list, then runs its chain.
void runChainFrom(benchmark::State& state, int firstIndex, int expectedLastIndex,
                  int expectedMessages) {
    const bench::FreshModel model;
    bench::CountedMessages messages;
    platform::Application::get().setMessageBoxHost(&messages);
    bench::putChainIntoEditor(static_cast<int>(state.range(0)));
    frmVorschau& preview = frmVorschau::instance();
    preview.load();
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    const int before = messages.shown;
    for (auto _ : state) {
        state.PauseTiming();
        frmStati::instance().lstStatis.clear();
        editor.lstKnoten.setListIndex(firstIndex);
        state.ResumeTiming();
        preview.subBehandleScript();
    }
    const auto iterations = static_cast<int>(state.iterations());
    if (messages.shown - before != expectedMessages * iterations)
        state.SkipWithError("wrong number of message boxes");
    if (editor.lstKnoten.listIndex() != expectedLastIndex)
        state.SkipWithError("the chain stopped at the wrong section");
    state.counters["runs"] = expectedLastIndex - firstIndex + (expectedMessages ? 0 : 1);
}

// From the first section: 1,000 runs, then the preview stops the chain with
// its message.
void BM_ScriptChain_ToTheBound(benchmark::State& state) {
    runChainFrom(state, 0, kChainBound, 1);
}
BENCHMARK(BM_ScriptChain_ToTheBound)->Arg(5000)->Unit(benchmark::kMillisecond);

// From the 1,000th section before the end: 1,000 runs up to the last
// section, whose Weiter link is "Ende". The time per run does not grow with
// the number of sections.
void BM_ScriptChain_ToItsEnd(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    runChainFrom(state, sections - kChainBound, sections - 1, 0);
}
BENCHMARK(BM_ScriptChain_ToItsEnd)->Arg(1000)->Arg(3000)->Arg(9000)->Unit(benchmark::kMillisecond);

}  // namespace
