// MDI windows and the program's own main window.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "front_end_fixture.h"
#include "shell/frmMain.h"
#include "test_windows.h"

using namespace platform;

using MdiTest = FrontEndTest;

// The frame is only instantiated here. settle lets the queued show and layout events run before
// the widgets are inspected.
TEST_F(MdiTest, AChildFormOpensAsAFixedSubWindowInTheFramesArea) {
    frmTestFrame::instance();
    frmTestChild& child = frmTestChild::instance();
    child.show();  // brings the frame up too
    userinput::settle();

    QMdiArea* area = frontEnd->mdiArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->window()->isVisible());
    auto* sub = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(child));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(area->subWindowList().contains(sub));
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->widget()->size(), QSize(200, 100));
    // Equal minimum and maximum sizes make the sub-window unresizable, which matches its missing
    // maximize button.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(sub->pos(), QPoint(20, 10));
    EXPECT_EQ(sub->windowTitle(), "Kind");

    // Unloading the child form removes its sub-window from the area once events have settled.
    child.unload();
    userinput::settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(MdiTest, ClosingTheFrameUnloadsItsChildrenAndEndsTheProgram) {
    frmTestFrame& frame = frmTestFrame::instance();
    frmTestChild& child = frmTestChild::instance();
    child.show();
    userinput::settle();
    // Closing the frame's Qt window, rather than unloading the form, checks that a user's close
    // unloads the children too and ends the program exactly once.
    frontEnd->windowOf(frame)->close();
    userinput::settle();
    EXPECT_FALSE(child.isLoaded());
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MdiTest, TheMainWindowShowsItsMenusAndVerlassenEndsTheProgram) {
    frmMain& main = frmMain::instance();
    main.show();
    userinput::settle();

    auto* window = qobject_cast<QMainWindow*>(frontEnd->windowOf(main));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Imbrels Quelmark Abenteuer- und Deckbaumeister v1.0");
    QStringList bar;
    for (QAction* action : window->menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&Datei", "&Werkzeuge"}));
    QStringList tools;
    for (QAction* action : frontEnd->actionOf(main.mnuMain[1])->menu()->actions())
        tools << action->text();
    EXPECT_EQ(tools, (QStringList{"&Abenteuer Generator", "&Deck Generator"}));

    QAction* verlassen = frontEnd->actionOf(main.mnuDatei[0]);
    ASSERT_NE(verlassen, nullptr);
    EXPECT_EQ(verlassen->text(), "&Verlassen");
    // A QPointer becomes null when its widget is deleted. The last check thus shows that ending
    // the program destroyed the main window rather than merely hiding it.
    QPointer<QWidget> closed = window;
    verlassen->trigger();
    userinput::settle();
    EXPECT_TRUE(Application::get().ended());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(closed.isNull());
}
