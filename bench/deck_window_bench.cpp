// The deck builder in the real window (Qt widgets, offscreen unless
// QT_QPA_PLATFORM names another platform) with 32,767 cards, each figure from
// the user's input to the end of the last paint: "&Deck Generator" in the
// menu, a click on the heading "Name", a click on the group option "Alle",
// scrolling the catalogue list (beside a plain QListView over the same rows).
// Each benchmark starts the program afresh.

#include <benchmark/benchmark.h>

#include <QListView>
#include <QScrollBar>
#include <QStringListModel>

#include "deck_inputs.h"
#include "deck_window.h"
#include "qt/appearance.h"
#include "qt/text_conversion.h"

namespace {

constexpr int kNumberHeading = 0;
constexpr int kNameHeading = 1;
constexpr int kAlle = 0;
constexpr int kKreaturen = 3;

void checkRows(benchmark::State& state, bench::DeckWindow& deck, int rows) {
    if (deck.catalogueList()->model()->rowCount() != rows || deck.program.messages.shown != 0)
        state.SkipWithError("the catalogue list is not as expected");
}

// "&Deck Generator": the catalogue read and listed, the window shown and
// painted. Before each, untimed, the deck builder is closed.
void BM_DeckWindow_OpenFromMenu(benchmark::State& state) {
    bench::DeckWindow deck;
    for (auto _ : state) {
        state.PauseTiming();
        deck.close();
        state.ResumeTiming();
        deck.openFromMenu();
    }
    checkRows(state, deck, bench::kDeckCards);
}
BENCHMARK(BM_DeckWindow_OpenFromMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

// Clicks one control untimed, then the timed one, in turn, each until painted.
void clickInTurn(benchmark::State& state, const bench::DeckWindow& deck,
                 const platform::Control& untimed, const platform::Control& timed) {
    for (auto _ : state) {
        state.PauseTiming();
        deck.click(untimed);
        state.ResumeTiming();
        deck.click(timed);
    }
}

// A click on the heading "Name": the catalogue sorted, the list rebuilt and
// painted. Before each, untimed, a click on "Nummer" puts it back in number order.
void BM_DeckWindow_HeadingClickName(benchmark::State& state) {
    bench::DeckWindow deck;
    frmDeckbuilder& builder = bench::DeckWindow::builder();
    const std::string firstByNumber = builder.lstKartenliste.list(0);
    clickInTurn(state, deck, builder.lblueberschrifft[kNumberHeading],
                builder.lblueberschrifft[kNameHeading]);
    if (builder.lstKartenliste.list(0) == firstByNumber) state.SkipWithError("not sorted");
    checkRows(state, deck, bench::kDeckCards);
}
BENCHMARK(BM_DeckWindow_HeadingClickName)->Unit(benchmark::kMillisecond)->UseRealTime();

// From "Kreaturen" (untimed) to "Alle": the list rebuilt and painted.
void BM_DeckWindow_GroupSwitchToAlle(benchmark::State& state) {
    bench::DeckWindow deck;
    frmDeckbuilder& builder = bench::DeckWindow::builder();
    clickInTurn(state, deck, builder.optKarten[kKreaturen], builder.optKarten[kAlle]);
    checkRows(state, deck, bench::kDeckCards);
}
BENCHMARK(BM_DeckWindow_GroupSwitchToAlle)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scrolls a list one page down per step, round the whole list, painting each page.
void scrollAndPaint(benchmark::State& state, QListView* list) {
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->viewport()->repaint();
    }
}

void BM_Baseline_PlainListView_ScrollPage(benchmark::State& state) {
    QStringList rows;
    for (const std::string& line : bench::deckCardLines())
        rows << qtfront::toListRowText(line.substr(0, 120));
    QStringListModel model(rows);
    QListView view;
    view.setUniformItemSizes(true);
    view.setFont(qtfront::toQFont({"Courier New", 8.25}));
    view.setModel(&model);
    view.resize(897, 186);
    bench::paintedAfter([&] { view.show(); }, [&] { return &view; });
    scrollAndPaint(state, &view);
}
BENCHMARK(BM_Baseline_PlainListView_ScrollPage)->Unit(benchmark::kMicrosecond);

void BM_DeckWindow_ScrollPage(benchmark::State& state) {
    bench::DeckWindow deck;
    scrollAndPaint(state, deck.catalogueList());
}
BENCHMARK(BM_DeckWindow_ScrollPage)->Unit(benchmark::kMicrosecond);

}  // namespace
