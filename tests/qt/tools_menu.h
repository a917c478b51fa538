#pragma once

// The main window's menu "&Werkzeuge", used with the mouse.

#include <QString>

#include "qt/qt_front_end.h"
#include "shell/frmMain.h"

// Shows the main window and clicks "&Werkzeuge", then the entry with that
// index, which must bear that caption.
void clickToolsMenuEntry(QtFrontEnd& frontEnd, frmMain& main, int entry, const QString& caption);
