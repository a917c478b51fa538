/*
 * Makes the shared QApplication on first call, offscreen unless QT_QPA_PLATFORM is set, and the
 * front end only once it exists.
 */
#include "qt_application.h"

#include <QApplication>

#include "qt/qt_front_end.h"

namespace bench {

QApplication& qtApplication() {
    // Static, because QApplication keeps argc and argv while it lives.
    static int argc = 1;
    static char name[] = "quel_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

QtFrontEnd& qtFrontEnd() {
    qtApplication();
    static QtFrontEnd frontEnd;
    return frontEnd;
}

}  // namespace bench
