// The deck builder in the real window (Qt widgets, offscreen unless
// QT_QPA_PLATFORM names another platform) with 32,767 cards: a group switch
// and scrolling the catalogue list, each painted, beside a plain QListView
// over the same rows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>

#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "qt/appearance.h"
#include "qt/qt_front_end.h"
#include "qt/text_conversion.h"
#include "qt_application.h"
#include "shell/frmMain.h"

namespace {

// The deck builder shown in the main window, once per run.
struct ShownDeckBuilder {
    ShownDeckBuilder() {
        bench::qtApplication();
        bench::useDeckProgramFolder();
        QtFrontEnd& frontEnd = bench::qtFrontEnd();
        platform::Application::get().runUserEvent([] {
            frmMain::instance().show();
            frmDeckbuilder::instance().show();
        });
        QCoreApplication::processEvents();
        list =
            qobject_cast<QListView*>(frontEnd.widgetOf(frmDeckbuilder::instance().lstKartenliste));
    }
    QListView* list = nullptr;
};

ShownDeckBuilder& shown() {
    static ShownDeckBuilder deck;
    return deck;
}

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
    bench::qtApplication();
    QStringList rows;
    for (const std::string& line : bench::deckCardLines())
        rows << qtfront::toListRowText(line.substr(0, 120));
    QStringListModel model(rows);
    QListView view;
    view.setUniformItemSizes(true);
    view.setFont(qtfront::toQFont({"Courier New", 8.25}));
    view.setModel(&model);
    view.resize(897, 186);
    view.show();
    QCoreApplication::processEvents();
    scrollAndPaint(state, &view);
}
BENCHMARK(BM_Baseline_PlainListView_ScrollPage)->Unit(benchmark::kMicrosecond);

void BM_DeckWindow_ScrollPage(benchmark::State& state) {
    ShownDeckBuilder& deck = shown();
    frmDeckbuilder::instance().optKarten[0].userClick();
    QCoreApplication::processEvents();
    scrollAndPaint(state, deck.list);
}
BENCHMARK(BM_DeckWindow_ScrollPage)->Unit(benchmark::kMicrosecond);

// From "Kreaturen" to "Alle": the model's rows, the widget's catch-up and one paint.
void BM_DeckWindow_GroupSwitchToAlle(benchmark::State& state) {
    ShownDeckBuilder& deck = shown();
    frmDeckbuilder& builder = frmDeckbuilder::instance();
    for (auto _ : state) {
        state.PauseTiming();
        builder.optKarten[3].userClick();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        builder.optKarten[0].userClick();
        QCoreApplication::processEvents();
        deck.list->viewport()->repaint();
    }
    state.counters["rows"] = deck.list->model()->rowCount();
}
BENCHMARK(BM_DeckWindow_GroupSwitchToAlle)->Unit(benchmark::kMillisecond);

}  // namespace
