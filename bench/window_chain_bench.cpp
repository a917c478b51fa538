// A chain of 1,000 script-section runs in the preview, in the model alone and
// in the real window (the Qt front end, offscreen unless a display is named):
// each jump shows the section in the editor and in the preview and lets
// pending messages run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <memory>

#include "adventure/frmAbenteuerbuilder.h"
#include "bench_editor.h"
#include "counted_messages.h"
#include "platform/forms/application.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"
#include "qt/qt_front_end.h"
#include "shell/frmMain.h"

namespace {

using bench::kChainBound;
constexpr int kSections = 5000;

// A fresh program: the editor inside the main window holds the chain and the
// preview is open on its first section. With a front end the windows are real.
class ChainProgram {
  public:
    explicit ChainProgram(bool realWindow) {
        if (realWindow) frontEnd_ = std::make_unique<QtFrontEnd>();
        platform::Application::get().setMessageBoxHost(&messages);
        startProgram();
        bench::putChainIntoEditor(kSections);
        editor.lstKnoten.setListIndex(0);
        editor.cmdVorschau_Click();
        settle();
    }
    ~ChainProgram() {
        frontEnd_.reset();
        settle();
        platform::Application::reset();
    }

    // From the first section: 1,000 runs, then the preview stops the chain
    // with its message; until the windows show the last section.
    void runChain() {
        frmStati::instance().lstStatis.clear();
        editor.lstKnoten.setListIndex(0);
        settle();
        const int before = messages.shown;
        runs_.resume();
        preview.subBehandleScript();
        settle();
        runs_.pause();
        if (messages.shown != before + 1 || editor.lstKnoten.listIndex() != kChainBound)
            stopped_ = true;
    }

    // Lets the event loop run until nothing is pending: the windows have
    // painted what the chain left.
    static void settle() {
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    }

    // Starts the program anew before the members below take its windows.
    struct FreshStart {
        FreshStart() { platform::Application::reset(); }
    } freshStart_;
    bench::CountedMessages messages;
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    frmVorschau& preview = frmVorschau::instance();
    bool stopped_ = false;

    // The benchmark's clock, paused around the preparation of each chain.
    struct Clock {
        benchmark::State* state = nullptr;
        void resume() {
            if (state) state->ResumeTiming();
        }
        void pause() {
            if (state) state->PauseTiming();
        }
    } runs_;

  private:
    std::unique_ptr<QtFrontEnd> frontEnd_;
};

// Counts the repaints of the program's windows.
class PaintCounter : public QObject {
  public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++windowPaints;
        if (event->type() == QEvent::Paint) ++widgetPaints;
        return false;
    }
    int windowPaints = 0;
    int widgetPaints = 0;
};

void runChains(benchmark::State& state, bool realWindow) {
    PaintCounter paints;
    ChainProgram program(realWindow);
    program.runs_.state = &state;
    for (auto _ : state) {
        state.PauseTiming();
        program.runChain();
        state.ResumeTiming();
    }
    if (program.stopped_) state.SkipWithError("the chain stopped at the wrong section");
    state.counters["runs"] = kChainBound;
    state.counters["window_paints"] =
        benchmark::Counter(paints.windowPaints, benchmark::Counter::kAvgIterations);
    state.counters["widget_paints"] =
        benchmark::Counter(paints.widgetPaints, benchmark::Counter::kAvgIterations);
}

void BM_Chain1000_Model(benchmark::State& state) {
    runChains(state, false);
}
BENCHMARK(BM_Chain1000_Model)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Chain1000_RealWindow(benchmark::State& state) {
    runChains(state, true);
}
BENCHMARK(BM_Chain1000_RealWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
