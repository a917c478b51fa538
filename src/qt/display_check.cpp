/*
 * Checks for a display before the toolkit starts, and catches a failed connection to it. Between
 * the DisplayConnection constructor and connected(), a message handler holds back toolkit messages
 * in the qt.qpa categories. On a fatal message it prints one German line and ends the process with
 * status 1. The handler, the held messages and the holding flag are file-wide state shared by the
 * constructor, the handler and connected(), which replays what was held.
 */
#include "qt/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace qtfront {

namespace {

// The category is copied into a std::string, so the replay in connected() does not depend on the
// context's pointer.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
bool holding = false;

void sayNoDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    const QString where = display.isEmpty()
                              ? QString::fromUtf8("Keine Anzeige gefunden (DISPLAY ist leer)")
                              : QString::fromUtf8("Keine Anzeige unter „%1“ erreichbar")
                                    .arg(QString::fromLocal8Bit(display));
    std::fprintf(stderr,
                 "quelabenteuer: %s – das Programm braucht eine grafische Sitzung "
                 "(am Rechner selbst oder über „ssh -X“).\n",
                 where.toUtf8().constData());
}

// A message without a category is never held.
bool isAboutTheDisplay(const QMessageLogContext& context) {
    return context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa");
}

void whileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Any fatal message during the connection is taken to mean the display is unreachable; _Exit
    // skips atexit handlers and destructors.
    if (type == QtFatalMsg) {
        sayNoDisplay();
        std::_Exit(1);  // the toolkit stands half built: nothing may run on
    }
    if (holding && isAboutTheDisplay(context)) {
        held.push_back({type, context.category, text});
        return;
    }
    // If no handler was installed before, a message that is passed on here is dropped.
    if (previousHandler != nullptr) previousHandler(type, context, text);
}

}  // namespace

// Either display variable is enough: an empty DISPLAY with WAYLAND_DISPLAY set still gives true.
bool displaySet() {
    // A platform chosen on purpose (such as "offscreen") needs no display.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    sayNoDisplay();
    return false;
}

DisplayConnection::DisplayConnection() {
    holding = true;
    // The handler returned here is both the one messages are passed on to and the one connected()
    // puts back.
    previousHandler = qInstallMessageHandler(whileConnecting);
}

void DisplayConnection::connected() {
    // A second call, such as the destructor's after an explicit call, does nothing.
    if (!holding) return;
    holding = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        // The replayed context carries only the category; file, line and function are empty.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

// If connected() was never called, the held messages still go out here.
DisplayConnection::~DisplayConnection() {
    connected();
}

}  // namespace qtfront
