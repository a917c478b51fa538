#pragma once

// What a person does with mouse and keyboard, sent to real widgets the way the
// window system would deliver it (a mouse press moves the focus first).

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace userinput {

void click(QWidget* widget, QPoint at = QPoint(-1, -1));
void doubleClick(QWidget* widget, QPoint at);
// Keys go to the widget that has the focus.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);

// Lets posted events run, deferred deletions included.
void settle();
// Waits until the widget's window is the active one.
bool waitUntilActive(QWidget* widget);
// Lets events run for a while (animated clicks take their time).
void wait(int milliseconds);

}  // namespace userinput
