// The deck builder's window alone, in the real window: "&Deck Generator" on a
// program folder without a catalogue, until the window has painted. Beside
// BM_DeckWindow_OpenFromMenu (deck_window_bench.cpp) it shows what of the
// open is the window and what grows with the catalogue's 32,767 cards.

#include <benchmark/benchmark.h>

#include <QAction>

#include "deck/frmDeckbuilder.h"
#include "real_program.h"
#include "shell/frmMain.h"
#include "support/temp_program_folder.h"

namespace {

// Closed after each, untimed.
void BM_DeckWindow_OpenFromMenuWithoutCatalogue(benchmark::State& state) {
    const harness::TempProgramFolder noCatalogue;
    bench::RealProgram program;
    frmDeckbuilder& builder = frmDeckbuilder::instance();
    QAction* entry = program.frontEnd().actionOf(frmMain::instance().mnuWerkzeuge[1]);
    for (auto _ : state) {
        bench::paintedAfter([entry] { entry->trigger(); },
                            [&] { return program.frontEnd().windowOf(builder); });
        state.PauseTiming();
        bench::asUser([&builder] { builder.unload(); });
        state.ResumeTiming();
    }
    if (builder.lstKartenliste.listCount() != 0 || program.messages.shown != 0)
        state.SkipWithError("the deck builder is not as expected");
}
BENCHMARK(BM_DeckWindow_OpenFromMenuWithoutCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
