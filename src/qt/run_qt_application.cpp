/*
 * Sets up Qt around the forms model and runs it, returning 1 when displaySet() fails.
 */
#include <QApplication>

#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "qt/display_check.h"
#include "qt/german_texts.h"
#include "qt/qt_front_end.h"

int runQtApplication(int argc, char** argv, const std::function<void()>& start) {
    if (!qtfront::displaySet()) return 1;
    qtfront::DisplayConnection display;
    QApplication qtApp(argc, argv);
    display.connected();
    qtfront::useGermanTexts();
    // The forms model decides when the program ends, not the last closed window.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setProgramFolderFromExecutable(argc > 0 ? argv[0] : nullptr);

    QtFrontEnd frontEnd;
    frontEnd.onProgramEnded = [] { QCoreApplication::exit(0); };
    platform::Application& app = platform::Application::get();
    app.runUserEvent(start);
    // QCoreApplication::exit does nothing before the loop runs, so exec would never return if
    // start already ended the program.
    if (app.ended()) return 0;
    return QApplication::exec();
}
