// quel_window_bench: the real window. One QApplication for the process, set
// up as the program sets it up; each benchmark starts the program afresh.
// Run by hand:
//   build/bench/quel_window_bench
// or on a display: QT_QPA_PLATFORM=xcb DISPLAY=:1 build/bench/quel_window_bench
// The same binary measures the program's peak memory (peak_memory.h) and its
// start (start_bench.h), each in a process of its own.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "peak_memory.h"
#include "qt/toolkit_setup.h"
#include "start_bench.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const int exitCode = runStartMode(argc, argv); exitCode >= 0) return exitCode;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qtfront::setUpToolkit();
    if (argc == 2) {
        const int exitCode = runPeakMemoryMode(argv[1]);
        if (exitCode >= 0) return exitCode;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
