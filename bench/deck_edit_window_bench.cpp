// The deck in the real window (offscreen unless QT_QPA_PLATFORM names another
// platform) with the catalogue of 32,767 cards, from the click to the end of
// the last paint: "Karte in aktuelles Deck aufnehmen" and "Karte aus Deck
// entfernen" with a deck of 5,000 entries, "Deck Detailinfo" with the
// largest deck, 32,767 entries. Each benchmark starts the program afresh and
// loads its deck through "&Laden".

#include <benchmark/benchmark.h>

#include <string>

#include "deck/frmDeckDetailInfo.h"
#include "deck_inputs.h"
#include "deck_window.h"

namespace {

constexpr int kDeckEntries = 5000;
constexpr int kAddedRow = 20000;  // the catalogue row that is added

using bench::DeckWindow;

void checkDeck(benchmark::State& state, DeckWindow& deck, int entries) {
    if (DeckWindow::builder().lstDeck.listCount() != entries || deck.program.messages.shown != 0)
        state.SkipWithError("the deck is not as expected");
}

std::string deckOf5000() {
    return bench::writeDeckFile("messung5000.dec", bench::deckFileOf(kDeckEntries, 4));
}

// Takes out the deck's row of the card again, untimed.
void removeCard(DeckWindow& deck, const std::string& id) {
    frmDeckbuilder& builder = DeckWindow::builder();
    DeckWindow::select(builder.lstDeck, DeckWindow::rowOfCard(builder.lstDeck, id + ";"));
    deck.click(builder.Command1);
}

// Adds the card again, from its first catalogue row, untimed.
void addCard(DeckWindow& deck, const std::string& id) {
    frmDeckbuilder& builder = DeckWindow::builder();
    DeckWindow::select(builder.lstKartenliste, DeckWindow::rowOfCard(builder.lstKartenliste, id));
    deck.click(builder.Command2);
}

// "Karte in aktuelles Deck aufnehmen" with a catalogue row selected; the
// card is taken out again after each, untimed.
void BM_DeckWindow_AddCard(benchmark::State& state) {
    DeckWindow deck(deckOf5000());
    frmDeckbuilder& builder = DeckWindow::builder();
    DeckWindow::select(builder.lstKartenliste, kAddedRow);
    const std::string id = builder.lstKartenliste.list(kAddedRow).substr(0, 4);
    for (auto _ : state) {
        deck.click(builder.Command2);
        state.PauseTiming();
        if (builder.lstDeck.listCount() != kDeckEntries + 1) state.SkipWithError("not added");
        removeCard(deck, id);
        DeckWindow::select(builder.lstKartenliste, kAddedRow);
        state.ResumeTiming();
    }
    checkDeck(state, deck, kDeckEntries);
}
BENCHMARK(BM_DeckWindow_AddCard)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Karte aus Deck entfernen" with a row in the middle of the deck list
// selected; the card is added again after each, untimed.
void BM_DeckWindow_RemoveCard(benchmark::State& state) {
    DeckWindow deck(deckOf5000());
    frmDeckbuilder& builder = DeckWindow::builder();
    const int row = kDeckEntries / 2;
    const std::string id = builder.lstDeck.list(row).substr(0, 4);
    for (auto _ : state) {
        state.PauseTiming();
        DeckWindow::select(builder.lstDeck, DeckWindow::rowOfCard(builder.lstDeck, id + ";"));
        state.ResumeTiming();
        deck.click(builder.Command1);
        state.PauseTiming();
        if (builder.lstDeck.listCount() != kDeckEntries - 1) state.SkipWithError("not removed");
        addCard(deck, id);
        state.ResumeTiming();
    }
    checkDeck(state, deck, kDeckEntries);
}
BENCHMARK(BM_DeckWindow_RemoveCard)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Deck Detailinfo" with the largest deck: the view opened, listed and
// painted. Before each, untimed, the view is closed.
void BM_DeckWindow_DetailInfo(benchmark::State& state) {
    DeckWindow deck(
        bench::writeDeckFile("gross.dec", bench::largestDeckFile(bench::deckCardLines())));
    frmDeckbuilder& builder = DeckWindow::builder();
    const auto view = [&deck] {
        return deck.program.frontEnd().windowOf(frmDeckDetailInfo::instance());
    };
    for (auto _ : state) {
        state.PauseTiming();
        bench::asUser([] { frmDeckDetailInfo::instance().unload(); });
        state.ResumeTiming();
        bench::clickAndPaint(deck.widget(builder.cmdDetailInfo), view);
    }
    if (frmDeckDetailInfo::instance().lstKartenliste.listCount() != bench::kDeckCards)
        state.SkipWithError("the view does not list the deck");
    checkDeck(state, deck, bench::kDeckCards);
}
BENCHMARK(BM_DeckWindow_DetailInfo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
