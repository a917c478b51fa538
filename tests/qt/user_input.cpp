/*
 * Imitates a person at mouse and keyboard by building Qt events and delivering them to real
 * widgets. Mouse events are marked spontaneous and go through QApplication::notify, so Qt treats
 * them as input from the window system; keys go by sendEvent to the focus widget, or to the active
 * window when no widget has the focus. One shared timestamp advances with every mouse event, and
 * every action ends in settle() so that its consequences have run before the test checks anything.
 */
#include "user_input.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// QEvent lets this class mark an event as coming from the window system.
class QSpontaneKeyEvent {
  public:
    // setSpontaneous is private to QEvent, and this class bears the name QEvent grants access to,
    // which is why its name speaks of key events although it marks mouse events too.
    static void mark(QEvent* event) { event->setSpontaneous(); }
};

namespace userinput {

namespace {

// Advances by 10 per mouse event and by 1000 before each click, so two separate clicks are never
// close enough in time to count as a double click.
ulong timestamp = 0;

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    // The button is always the left one; `held` is LeftButton on a press and NoButton on a
    // release.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(timestamp += 10);
    QSpontaneKeyEvent::mark(&event);
    QApplication::instance()->notify(widget, &event);
}

// The default argument QPoint(-1, -1) stands for the widget's centre.
QPoint pointIn(QWidget* widget, QPoint at) {
    return at == QPoint(-1, -1) ? widget->rect().center() : at;
}

QWidget* keyTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : QApplication::activeWindow();
}

// With no focus widget and no active window the key is dropped without notice.
void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* target = keyTarget();
    if (target == nullptr) return;
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

}  // namespace

void click(QWidget* widget, QPoint at) {
    const QPoint point = pointIn(widget, at);
    timestamp += 1000;  // far from the last click: no double click
    sendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, point, Qt::NoButton);
    settle();
}

void doubleClick(QWidget* widget, QPoint at) {
    click(widget, at);
    // Qt's double click sequence is press, release, double click, release; the last two come 10
    // after the click's events. Unlike click, the point is used as given, with no centre default.
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
    settle();
}

void pressKey(int key, Qt::KeyboardModifiers modifiers) {
    QString text;
    // Return and Enter carry "\r", Escape the character 27, and A to Z their lower-case letter
    // unless Alt is held; Key_A with no modifier gives "a". Any other key carries empty text.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) text = "\r";
    if (key == Qt::Key_Escape) text = QString(QChar(27));
    if (key >= Qt::Key_A && key <= Qt::Key_Z && (modifiers & Qt::AltModifier) == 0)
        text = QString(QChar(key)).toLower();
    sendKey(QEvent::KeyPress, key, modifiers, text);
    sendKey(QEvent::KeyRelease, key, modifiers, text);
    settle();
}

void type(const QString& text) {
    for (QChar c : text) {
        // An ASCII letter maps to its upper-case code, which matches Qt::Key_A to Key_Z, so "b" is
        // sent as Key_B with text "b"; any other character goes as Key_unknown with its own text.
        const int key = c.isLetter() && c.unicode() < 128 ? static_cast<int>(c.toUpper().unicode())
                                                          : static_cast<int>(Qt::Key_unknown);
        sendKey(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        sendKey(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    }
    settle();
}

void settle() {
    // Three rounds, because running one batch of events can post more; processEvents alone leaves
    // deleteLater requests pending, so they are sent explicitly.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitUntilActive(QWidget* widget) {
    QElapsedTimer timer;
    timer.start();
    // Asks for activation again in slices of up to 20 ms for at most 2000 ms; after the timeout
    // the result is simply false.
    while (!widget->isActiveWindow() && timer.elapsed() < 2000) {
        widget->window()->activateWindow();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return widget->isActiveWindow();
}

void wait(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // Runs events in slices of up to 10 ms until the time is up, then settles.
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
}

}  // namespace userinput
