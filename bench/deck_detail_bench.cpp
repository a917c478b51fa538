// The deck detail view's model with a catalogue of 32,767 cards: opening it
// through "Deck Detailinfo" (the catalogue read again, the deck's lines kept,
// the list and the statistic made) and a click on "Name", for a deck of 60
// entries and for the largest deck, 32,767 entries of 8,192 cards. Beside
// them, reading the catalogue alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chosen_file.h"
#include "counted_messages.h"
#include "deck/frmDeckDetailInfo.h"
#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "fresh_model.h"
#include "gamedata/card_catalogue.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"

namespace {

// The deck builder with a deck of `entries` entries loaded through "&Laden":
// cards spread over the catalogue, one copy each, for 60; the largest deck
// a file may hold for 32,767.
struct DeckInBuilder {
    explicit DeckInBuilder(int entries) : deck(frmDeckbuilder::instance()) {
        dialog.path =
            bench::writeDeckFile("messung.dec", entries == bench::kDeckCards
                                                    ? bench::largestDeckFile(bench::deckCardLines())
                                                    : bench::deckFileOf(entries, 1));
        platform::Application::get().setMessageBoxHost(&messages);
        platform::Application::get().setFileDialogHost(&dialog);
        deck.load();
        deck.cmdLaden.userClick();
    }

    bench::FreshModel model;
    frmDeckbuilder& deck;
    bench::CountedMessages messages;
    bench::ChosenFile dialog;
};

void checkShown(benchmark::State& state, const DeckInBuilder& fixture, int entries) {
    if (frmDeckDetailInfo::instance().lstKartenliste.listCount() != entries)
        state.SkipWithError("the view does not list the deck");
    if (fixture.messages.shown > 0) state.SkipWithError("a message was shown");
}

// "Deck Detailinfo": the view loads afresh each time (its unload is not timed).
void BM_DeckDetail_Open(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    DeckInBuilder fixture(entries);
    frmDeckDetailInfo& view = frmDeckDetailInfo::instance();
    for (auto _ : state) {
        state.PauseTiming();
        view.unload();
        state.ResumeTiming();
        fixture.deck.cmdDetailInfo.userClick();
    }
    checkShown(state, fixture, entries);
}
BENCHMARK(BM_DeckDetail_Open)->Arg(60)->Arg(32767)->Unit(benchmark::kMillisecond);

// A click on "Name": the stored lines sorted, the rows listed in their order.
void BM_DeckDetail_SortByName(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    DeckInBuilder fixture(entries);
    fixture.deck.cmdDetailInfo.userClick();
    frmDeckDetailInfo& view = frmDeckDetailInfo::instance();
    for (auto _ : state) view.lblueberschrifft[1].userClick();
    checkShown(state, fixture, entries);
}
BENCHMARK(BM_DeckDetail_SortByName)->Arg(60)->Arg(32767)->Unit(benchmark::kMillisecond);

// Baseline: reading the catalogue's files, the line transform included. The
// fair limit of the open, the catalogue read again and the deck listed, is
// BM_Limit_ReadAgainListDeck (limit_bench.cpp).
void BM_Baseline_ReadCatalogue(benchmark::State& state) {
    bench::useDeckProgramFolder();
    const std::string folder = catalogueFolder(platform::programFolder());
    for (auto _ : state) benchmark::DoNotOptimize(readCatalogue(folder));
}
BENCHMARK(BM_Baseline_ReadCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
