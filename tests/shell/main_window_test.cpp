/*
 * Drives the main frame headlessly: its caption, size and menus, how the two ways of leaving it
 * differ for child windows, and how the adventure entry shows the single editor.
 */
#include "adventure/frmAbenteuerbuilder.h"
#include "shell/frmMain.h"
#include "support/harness.h"

using namespace harness;

namespace {

// A child window with an unload handler that must not run on "Verlassen".
class frmWithUnload : public GlobalForm<frmWithUnload> {
  public:
    frmWithUnload() : GlobalForm("frmWithUnload") {}
    // Counts how often the unload handler runs, so a test can tell whether leaving the program
    // went through it.
    void Form_Unload(int&) override { ++unloads; }
    int unloads = 0;
};

}  // namespace

class MainWindow : public HarnessTest {
  protected:
    frmMain& main = frmMain::instance();
};

TEST_F(MainWindow, IsTheFrameWithItsCaptionAndMenus) {
    main.show();
    EXPECT_EQ(main.kind(), FormKind::MdiFrame);
    EXPECT_EQ(main.caption(), "Imbrels Quelmark Abenteuer- und Deckbaumeister v1.0");
    EXPECT_EQ(main.backColor(), 0x8000000Cu);
    EXPECT_EQ(main.clientWidth(), 15270);
    EXPECT_EQ(main.clientHeight(), 10560);
    EXPECT_EQ(main.mnuMain[0].caption(), "&Datei");
    EXPECT_EQ(main.mnuMain[1].caption(), "&Werkzeuge");
    EXPECT_EQ(main.mnuDatei[0].parentMenu(), &main.mnuMain[0]);
    EXPECT_EQ(main.mnuWerkzeuge[0].caption(), "&Abenteuer Generator");
    EXPECT_EQ(main.mnuWerkzeuge[1].caption(), "&Deck Generator");
    EXPECT_EQ(main.mnuWerkzeuge[1].parentMenu(), &main.mnuMain[1]);
}

TEST_F(MainWindow, VerlassenEndsAtOnceWithoutUnloadHandlersOrQuestions) {
    frmWithUnload& child = frmWithUnload::instance();
    startProgram();
    child.show();
    // The first Datei entry ends the application without unloading the child, so its handler count
    // stays 0 and no question is shown.
    click(main.mnuDatei[0]);
    EXPECT_TRUE(Application::get().ended());
    EXPECT_EQ(child.unloads, 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainWindow, ClosingTheFrameUnloadsEveryChildThroughItsHandler) {
    frmWithUnload& child = frmWithUnload::instance();
    startProgram();
    child.show();
    // Closing the frame instead unloads the child through its handler exactly once.
    closeWindow(main);
    EXPECT_EQ(child.unloads, 1);
    EXPECT_TRUE(Application::get().ended());
}

// "&Abenteuer Generator" shows the one editor inside the main window: loaded
// the first time, brought up again as it is while open, and loaded afresh
// after it was closed. No other entry touches it.
TEST_F(MainWindow, TheAdventureEntryShowsTheOneEditorAndOtherEntriesLeaveItAlone) {
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    main.show();
    EXPECT_FALSE(editor.isLoaded());
    click(main.mnuWerkzeuge[0]);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.kind(), FormKind::MdiChild);
    // Adding one section gives a count of 1. If the editor were loaded afresh the count would drop
    // back to 0, which is what the loop below checks for.
    EXPECT_TRUE(editor.fctNeuerAbschnitt("1000", "", "", "Anfang"));

    // Index 7 has no menu item to click, so it goes straight to the click handler.
    for (int index : {0, 1, 7}) {
        SCOPED_TRACE(index);
        if (index < 2)
            click(main.mnuWerkzeuge[index]);
        else
            main.mnuWerkzeuge_Click(index);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.intAnzahlAbschnitte, 1) << "the open editor is not loaded again";
    }

    editor.unload();
    click(main.mnuWerkzeuge[0]);
    EXPECT_TRUE(editor.isVisible());
    // After unload the same instance is loaded again from scratch, so its section count is back to
    // 0.
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0) << "a closed editor opens afresh";
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(Application::get().ended());
}
