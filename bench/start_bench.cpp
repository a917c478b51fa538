// The program's start to its painted main window, beside a plain Qt main
// window of the same size with the same menus, measured in the same run:
// - cold: each start in a process of its own, timed from the moment this
//   process starts it (the time the user waits: loading the libraries, making
//   the QApplication, building and painting the window), and, as the counter
//   "from_main_ms", from the entry of `main` on;
// - warm: in this process, with one QApplication, the program started afresh
//   for each repetition.
// The program starts on an empty program folder and on one whose catalogue
// holds 32,767 cards. Run by hand (offscreen unless a display is named):
//   build/bench/quel_start_bench
//   QT_QPA_PLATFORM=xcb DISPLAY=:1 build/bench/quel_start_bench

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "counted_messages.h"
#include "deck_inputs.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "qt/qt_front_end.h"
#include "qt/toolkit_setup.h"
#include "shell/frmMain.h"
#include "support/temp_program_folder.h"

namespace {

// The main window's client area in pixels (15 twips to a pixel).
constexpr int kClientWidth = 15270 / 15, kClientHeight = 10560 / 15;

// Counts the paints of one window's widgets.
class PaintWatch : public QObject {
  public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window_ != nullptr)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget->window() == window_)
                ++paints_;
        return false;
    }

    // Lets the event loop run until the window has painted and nothing more
    // paints in it.
    void untilPainted(QWidget* window) {
        window_ = window;
        while (paints_ == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (int before = -1; before != paints_;) {
            before = paints_;
            QCoreApplication::processEvents();
        }
        window_ = nullptr;
    }

  private:
    QWidget* window_ = nullptr;
    int paints_ = 0;
};

// A plain Qt program's main window: the same size, the same two menus, an
// empty MDI area in the application workspace's colour.
std::unique_ptr<QMainWindow> plainMainWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle("Imbrels Quelmark Abenteuer- und Deckbaumeister v1.0");
    QMenu* file = window->menuBar()->addMenu("&Datei");
    file->addAction("&Verlassen");
    QMenu* tools = window->menuBar()->addMenu("&Werkzeuge");
    tools->addAction("&Abenteuer Generator");
    tools->addAction("&Deck Generator");
    auto* area = new QMdiArea;
    area->setBackground(QApplication::palette().color(QPalette::Dark));
    window->setCentralWidget(area);
    window->resize(kClientWidth, kClientHeight + window->menuBar()->sizeHint().height());
    return window;
}

void showPlainWindow() {
    PaintWatch watch;
    const std::unique_ptr<QMainWindow> window = plainMainWindow();
    window->show();
    watch.untilPainted(window.get());
}

// The program on the current program folder, until its main window has
// painted; taken down again when `keep` is false.
void startTheProgram(bool keep) {
    PaintWatch watch;
    static bench::CountedMessages messages;
    auto frontEnd = std::make_unique<QtFrontEnd>();
    platform::Application& app = platform::Application::get();
    app.setMessageBoxHost(&messages);
    app.runUserEvent([] { startProgram(); });
    watch.untilPainted(frontEnd->windowOf(frmMain::instance()));
    if (keep) return (void)frontEnd.release();  // the process ends without taking it down
    frontEnd.reset();
    QCoreApplication::processEvents();
    platform::Application::reset();
}

// --- one start in a process of its own ---

constexpr std::string_view kOnceOption = "--start-once=";

// The monotonic clock, the same in every process, in nanoseconds.
long long monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Prints the clock at the entry of `main` and once the window has painted.
int startOnce(std::string_view what, int argc, char** argv, long long mainEntered) {
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (what == "plain") {
        showPlainWindow();
    } else {
        qtfront::setUpToolkit();
        platform::setProgramFolder(std::string(what));
        startTheProgram(/*keep=*/true);
    }
    std::printf("%lld %lld\n", mainEntered, monotonicNs());
    std::fflush(stdout);
    std::_Exit(0);  // the windows need no taking down
}

struct StartTimes {
    double fromSpawn = 0, fromMain = 0;  // seconds
};

// Starts this binary once with the argument and reads what it reports.
std::optional<StartTimes> timedStart(const std::string& what) {
    const std::string self = "/proc/" + std::to_string(::getpid()) + "/exe";
    const std::string option = std::string(kOnceOption) + what;
    char* const arguments[] = {const_cast<char*>(self.c_str()), const_cast<char*>(option.c_str()),
                               nullptr};
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, channel[0]);
    pid_t child = 0;
    const long long spawned = monotonicNs();
    const int failed = ::posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    std::string reported;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    if (failed != 0 || ::waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
    long long mainEntered = 0, painted = 0;
    if (std::sscanf(reported.c_str(), "%lld %lld", &mainEntered, &painted) != 2)
        return std::nullopt;
    return StartTimes{(painted - spawned) / 1e9, (painted - mainEntered) / 1e9};
}

void coldStarts(benchmark::State& state, const std::string& what) {
    double fromMain = 0;
    for (auto _ : state) {
        const std::optional<StartTimes> times = timedStart(what);
        if (!times) {
            state.SkipWithError("the start failed");
            return;
        }
        state.SetIterationTime(times->fromSpawn);
        fromMain += times->fromMain;
    }
    state.counters["from_main_ms"] =
        benchmark::Counter(fromMain * 1e3, benchmark::Counter::kAvgIterations);
}

// The program folders: an empty one and one with the large catalogue.
const std::string& emptyProgramFolder() {
    static const harness::TempProgramFolder folder;
    return folder.path();
}

const std::string& catalogueProgramFolder() {
    static const std::string path = [] {
        bench::useDeckProgramFolder();
        return platform::programFolder();
    }();
    return path;
}

void BM_ColdStart_PlainMainWindow(benchmark::State& state) {
    coldStarts(state, "plain");
}
BENCHMARK(BM_ColdStart_PlainMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ColdStart_Program_EmptyFolder(benchmark::State& state) {
    coldStarts(state, emptyProgramFolder());
}
BENCHMARK(BM_ColdStart_Program_EmptyFolder)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ColdStart_Program_32767Cards(benchmark::State& state) {
    coldStarts(state, catalogueProgramFolder());
}
BENCHMARK(BM_ColdStart_Program_32767Cards)->Unit(benchmark::kMillisecond)->UseManualTime();

// --- warm starts in this process ---

void BM_WarmStart_PlainMainWindow(benchmark::State& state) {
    for (auto _ : state) showPlainWindow();
}
BENCHMARK(BM_WarmStart_PlainMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void warmStarts(benchmark::State& state, const std::string& folder) {
    platform::setProgramFolder(folder);
    for (auto _ : state) {
        startTheProgram(/*keep=*/false);
    }
}

void BM_WarmStart_Program_EmptyFolder(benchmark::State& state) {
    warmStarts(state, emptyProgramFolder());
}
BENCHMARK(BM_WarmStart_Program_EmptyFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmStart_Program_32767Cards(benchmark::State& state) {
    warmStarts(state, catalogueProgramFolder());
}
BENCHMARK(BM_WarmStart_Program_32767Cards)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const long long mainEntered = monotonicNs();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::string_view(argv[1]).starts_with(kOnceOption))
        return startOnce(std::string_view(argv[1]).substr(kOnceOption.size()), argc, argv,
                         mainEntered);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qtfront::setUpToolkit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
