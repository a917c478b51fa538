// Start to a painted main window on an empty program folder and on the
// catalogue of 32,767 cards, beside a plain QMainWindow of the same size (a
// menu bar, an MDI area), each in a process of its own, timed from the
// process's start until its window has painted.

#include "start_bench.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QTimer>
#include <string>
#include <string_view>

#include "deck_inputs.h"
#include "platform/filesystem.h"
#include "qt/qt_front_end.h"
#include "real_program.h"
#include "shell/frmMain.h"
#include "support/temp_program_folder.h"

extern char** environ;

namespace {

constexpr std::string_view kProgramMode = "--start-mode=program";
constexpr std::string_view kPlainMode = "--start-mode=plain";
// The main window's client area: 15,270 x 10,560 twips.
constexpr int kMainWidth = 1018;
constexpr int kMainHeight = 704;

QWidget* shownMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    return nullptr;
}

// Once the event loop runs: until the main window has painted, then the
// byte to the pipe and the end of the event loop.
void reportWhenPainted(const bench::PaintWatch& watch, int pipe) {
    QTimer::singleShot(0, [&watch, pipe] {
        bench::untilPainted(watch, shownMainWindow);
        const char painted = 'p';
        if (::write(pipe, &painted, 1) != 1) std::perror("start mode");
        ::close(pipe);
        QCoreApplication::exit(0);
    });
}

int runProgram(int argc, char** argv, int pipe, const std::string& folder) {
    std::unique_ptr<bench::PaintWatch> watch;
    return runQtApplication(argc, argv, [&] {
        watch = std::make_unique<bench::PaintWatch>();
        platform::setProgramFolder(folder);
        startProgram();
        reportWhenPainted(*watch, pipe);
    });
}

int runPlainMainWindow(int argc, char** argv, int pipe) {
    QApplication app(argc, argv);
    const bench::PaintWatch watch;
    QMainWindow window;
    window.menuBar()->addMenu("&Datei")->addAction("&Verlassen");
    QMenu* tools = window.menuBar()->addMenu("&Werkzeuge");
    tools->addAction("&Abenteuer Generator");
    tools->addAction("&Deck Generator");
    window.setCentralWidget(new QMdiArea);
    window.resize(kMainWidth, kMainHeight + window.menuBar()->sizeHint().height());
    window.show();
    reportWhenPainted(watch, pipe);
    return QApplication::exec();
}

// Starts this binary in a start mode and waits for its report; the wait for
// the process's end is not timed.
void timeStarts(benchmark::State& state, std::string_view mode, const std::string& folder) {
    std::string exe(4096, '\0');
    exe.resize(static_cast<std::size_t>(
        std::max<ssize_t>(0, ::readlink("/proc/self/exe", exe.data(), exe.size()))));
    for (auto _ : state) {
        state.PauseTiming();
        int fds[2];
        if (::pipe(fds) != 0) state.SkipWithError("pipe");
        const std::string pipe = std::to_string(fds[1]);
        std::string modeArg(mode);
        char* argv[] = {exe.data(), modeArg.data(), const_cast<char*>(pipe.c_str()),
                        const_cast<char*>(folder.c_str()), nullptr};
        state.ResumeTiming();
        pid_t child = 0;
        const bool started =
            ::posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, environ) == 0;
        ::close(fds[1]);
        char painted = 0;
        const bool reported = started && ::read(fds[0], &painted, 1) == 1;
        state.PauseTiming();
        int status = 0;
        if (started) ::waitpid(child, &status, 0);
        ::close(fds[0]);
        if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the process did not report a painted window");
        state.ResumeTiming();
    }
}

void BM_Start_ProgramToPaintedWindow(benchmark::State& state) {
    const harness::TempProgramFolder emptyFolder;
    timeStarts(state, kProgramMode, emptyFolder.path());
}
BENCHMARK(BM_Start_ProgramToPaintedWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same start on the catalogue of 32,767 cards, which the editor's reward
// lists offer.
void BM_Start_ProgramWithCatalogueToPaintedWindow(benchmark::State& state) {
    bench::useDeckProgramFolder();
    timeStarts(state, kProgramMode, platform::programFolder());
}
BENCHMARK(BM_Start_ProgramWithCatalogueToPaintedWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_QtProgram_StartPlainMainWindow(benchmark::State& state) {
    timeStarts(state, kPlainMode, "");
}
BENCHMARK(BM_QtProgram_StartPlainMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int runStartMode(int argc, char** argv) {
    if (argc != 4) return -1;
    const std::string_view mode = argv[1];
    const int pipe = std::atoi(argv[2]);
    int childArgc = 1;
    if (mode == kProgramMode) return runProgram(childArgc, argv, pipe, argv[3]);
    if (mode == kPlainMode) return runPlainMainWindow(childArgc, argv, pipe);
    return -1;
}
