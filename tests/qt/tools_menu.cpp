/*
 * Drives the main window's second menu bar entry with real mouse clicks: shows the window, waits
 * until it is active, clicks the entry to open its menu, checks that the chosen item bears the
 * expected caption and clicks it. Failed assertions return early, so callers see them as fatal
 * failures.
 */
#include "tools_menu.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "user_input.h"

void clickToolsMenuEntry(QtFrontEnd& frontEnd, frmMain& main, int entry, const QString& caption) {
    main.show();
    userinput::settle();
    auto* window = qobject_cast<QMainWindow*>(frontEnd.windowOf(main));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(userinput::waitUntilActive(window));
    QAction* tools = frontEnd.actionOf(main.mnuMain[1]);
    QMenuBar* bar = window->menuBar();
    userinput::click(bar, bar->actionGeometry(tools).center());
    QMenu* menu = tools->menu();
    ASSERT_TRUE(menu->isVisible());
    QAction* action = frontEnd.actionOf(main.mnuWerkzeuge[entry]);
    // The caption check stops a shifted index from clicking the wrong entry unnoticed.
    ASSERT_EQ(action->text(), caption);
    userinput::click(menu, menu->actionGeometry(action).center());
}
