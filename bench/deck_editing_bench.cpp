// The deck in the deck builder's model with a catalogue of 32,767 cards and a
// deck of 60 entries: adding, removing and making the leader, each with the
// deck list's rebuild, counts and strength; and saving the deck file. Beside
// them one walk over the catalogue's lines and the same bytes written to disk.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "chosen_file.h"
#include "counted_messages.h"
#include "deck/deck_entries.h"
#include "deck/deck_file.h"
#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "fresh_model.h"
#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"
#include "platform/atomic_save.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "platform/textfile.h"
#include "synced_write.h"

namespace {

constexpr int kDeckEntries = 60;
constexpr int kAddedRow = 20000;  // the catalogue row that is added

// The deck builder with a deck of 60 entries spread over the catalogue
// loaded through "&Laden": a hero as its leader, every other entry a card
// from further down. "&Speichern" saves to messung.dec beside it.
struct DeckOf60 {
    DeckOf60() : deck(frmDeckbuilder::instance()) {
        dialog.path = bench::writeDeckFile("geladen.dec", bench::deckFileOf(kDeckEntries, 1));
        platform::Application::get().setFileDialogHost(&dialog);
        platform::Application::get().setMessageBoxHost(&messages);
        deck.load();
        deck.cmdLaden.userClick();
        dialog.path = platform::programFolder() + "/messung.dec";
    }

    bench::FreshModel model;
    frmDeckbuilder& deck;
    bench::ChosenFile dialog;         // the file the deck is loaded from, then saved to
    bench::CountedMessages messages;  // a message means the command refused
};

void checkNoMessage(benchmark::State& state, const DeckOf60& fixture) {
    if (fixture.messages.shown > 0) state.SkipWithError("a message was shown");
}

// Baseline: one walk over the catalogue's lines comparing each card id with
// one id that none has (what one look-up of a card costs at most).
void BM_Baseline_WalkCatalogueOnce(benchmark::State& state) {
    const std::vector<std::string>& lines = bench::deckCardLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.compare(0, 4, "xxxx") == 0; }));
}
BENCHMARK(BM_Baseline_WalkCatalogueOnce)->Unit(benchmark::kMillisecond);

// Times clicks of one of the deck's buttons. Before each click, untimed, the
// deck is loaded again and a row is selected.
void timeClicks(benchmark::State& state, platform::CommandButton frmDeckbuilder::*button,
                const std::function<void(frmDeckbuilder&)>& selectRow, int entriesAfter) {
    DeckOf60 fixture;
    frmDeckbuilder& deck = fixture.deck;
    const std::string loaded = platform::programFolder() + "/geladen.dec";
    const std::string saved = fixture.dialog.path;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.dialog.path = loaded;
        deck.cmdLaden.userClick();
        fixture.dialog.path = saved;
        selectRow(deck);
        state.ResumeTiming();
        (deck.*button).userClick();
    }
    if (deck.lstDeck.listCount() != entriesAfter) state.SkipWithError("the deck did not change");
    checkNoMessage(state, fixture);
}

// "Karte in aktuelles Deck aufnehmen" with a catalogue row selected.
void BM_DeckEditing_Add(benchmark::State& state) {
    timeClicks(
        state, &frmDeckbuilder::Command2,
        [](frmDeckbuilder& deck) { deck.lstKartenliste.setListIndex(kAddedRow); },
        kDeckEntries + 1);
}
BENCHMARK(BM_DeckEditing_Add)->Unit(benchmark::kMillisecond);

// "Karte aus Deck entfernen" with a row in the middle of the deck list selected.
void BM_DeckEditing_Remove(benchmark::State& state) {
    timeClicks(
        state, &frmDeckbuilder::Command1,
        [](frmDeckbuilder& deck) { deck.lstDeck.setListIndex(kDeckEntries / 2); },
        kDeckEntries - 1);
}
BENCHMARK(BM_DeckEditing_Remove)->Unit(benchmark::kMillisecond);

// "&Anführer" on the leader's row: every entry tested, the leader rewritten,
// the list rebuilt.
void BM_DeckEditing_Leader(benchmark::State& state) {
    const auto selectLeader = [](frmDeckbuilder& deck) {
        for (int row = 0; row < deck.lstDeck.listCount(); ++row)
            if (isLeader(deck.lstDeck.list(row))) deck.lstDeck.setListIndex(row);
    };
    timeClicks(state, &frmDeckbuilder::cmdAnfuehrer, selectLeader, kDeckEntries);
}
BENCHMARK(BM_DeckEditing_Leader)->Unit(benchmark::kMillisecond);

// "&Speichern": 32,767 count lines written and the file put in place.
void BM_DeckEditing_Save(benchmark::State& state) {
    DeckOf60 fixture;
    for (auto _ : state) fixture.deck.cmdSpeichern.userClick();
    const std::string path = platform::programFolder() + "/messung.dec";
    state.counters["bytes"] =
        static_cast<double>(platform::readFileBytes(path, kDeckFileBound).size());
    checkNoMessage(state, fixture);
}
BENCHMARK(BM_DeckEditing_Save)->Unit(benchmark::kMillisecond);

// "&Laden" of the largest deck a file may hold: 32,767 entries, four copies
// each of 8,191 cards and three more, read, named and listed.
void BM_DeckEditing_LoadLargestDeck(benchmark::State& state) {
    DeckOf60 fixture;
    frmDeckbuilder& deck = fixture.deck;
    const std::string path = platform::programFolder() + "/gross.dec";
    platform::saveFileAtomically(path, bench::largestDeckFile(bench::deckCardLines()));
    fixture.dialog.path = path;
    for (auto _ : state) deck.cmdLaden.userClick();
    if (deck.lstDeck.listCount() != bench::kDeckCards) state.SkipWithError("not loaded");
    checkNoMessage(state, fixture);
}
BENCHMARK(BM_DeckEditing_LoadLargestDeck)->Unit(benchmark::kMillisecond);

// Baseline: the same bytes written to a file and forced to the disk.
void BM_Baseline_WriteSameBytesSynced(benchmark::State& state) {
    DeckOf60 fixture;
    fixture.deck.cmdSpeichern.userClick();
    const std::string bytes = platform::readFileBytes(fixture.dialog.path, kDeckFileBound);
    const std::string path = platform::programFolder() + "/baseline.dec";
    for (auto _ : state) {
        if (!bench::writeSynced(path, bytes)) state.SkipWithError("write");
    }
}
BENCHMARK(BM_Baseline_WriteSameBytesSynced)->Unit(benchmark::kMillisecond);

}  // namespace
