/*
 * PaintWatch records painting widgets through an application-wide filter; paintedAfter runs an
 * action under a fresh watch, and untilPainted then waits for a window's paint and runs queued
 * events until paints stop. clickAndPaint and asUser feed their actions through it; RealProgram
 * brackets a run of the front end.
 */
#include "real_program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "shell/frmMain.h"

// QEvent lets this class (its friend) mark an event as coming from the window system.
class QSpontaneKeyEvent {
  public:
    static void mark(QEvent* event) { event->setSpontaneous(); }
};

namespace bench {

namespace {

void runPending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Deferred deletes are sent explicitly as well, so widgets released with deleteLater go within
    // the round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

PaintWatch::PaintWatch() {
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    // The application may already be gone when a watch is destroyed.
    if (QCoreApplication::instance() != nullptr) qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Paint)
        if (auto* widget = qobject_cast<QWidget*>(object)) painted_.push_back(widget);
    // False passes every event on; the watch only observes.
    return false;
}

bool PaintWatch::hasPainted(const QWidget* window) const {
    for (const QWidget* widget : painted_)
        if (widget == window || window->isAncestorOf(widget)) return true;
    return false;
}

RealProgram::RealProgram(bool start) : frontEnd_(std::make_unique<QtFrontEnd>()) {
    platform::Application& app = platform::Application::get();
    app.setMessageBoxHost(&messages);
    app.setFileDialogHost(&dialog);
    if (start) asUser([] { startProgram(); });
}

RealProgram::~RealProgram() {
    // The front end goes first, its remaining paints and deletions run, and only then is the model
    // reset.
    frontEnd_.reset();
    paintedAfter([] {});
    platform::Application::reset();
}

void paintedAfter(const std::function<void()>& action, const WindowLookup& window) {
    const PaintWatch watch;
    action();
    untilPainted(watch, window);
}

void untilPainted(const PaintWatch& watch, const WindowLookup& window) {
    // A window on a display shows only after the display exposed it: wait for
    // that, but never for ever.
    QElapsedTimer waited;
    waited.start();
    // The window is looked up again each round, as it may exist only after events ran.
    for (QWidget* shown = window ? window() : nullptr;
         window && !(shown && watch.hasPainted(shown)) && waited.elapsed() < 2000;
         shown = window()) {
        // The timer wakes the wait within 5 ms, so the 2,000 ms limit is checked.
        QTimer wake;
        wake.start(5);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    for (std::size_t round = 0, paints = 0; round < 50; ++round) {
        // Stops once a runPending added no paint, but not before two have run, and after 50 at
        // most.
        if (round >= 2 && paints == watch.paints()) break;
        paints = watch.paints();
        runPending();
    }
}

void clickAndPaint(QWidget* widget, const WindowLookup& window, QPoint at) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    paintedAfter(
        [&] {
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                // Marked spontaneous, the events pass as window-system input.
                QSpontaneKeyEvent::mark(&event);
                QApplication::instance()->notify(widget, &event);
            }
        },
        window);
}

void asUser(const std::function<void()>& action, const WindowLookup& window) {
    paintedAfter([&] { platform::Application::get().runUserEvent(action); }, window);
}

}  // namespace bench
