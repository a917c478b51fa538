/*
 * Tests of the variables window frmStati: its fixed layout and focus order, the buttons that
 * rewrite the selected row's value, clearing, loading and saving through the scripted file dialog,
 * the error prompts for failed files, hiding on close, and the on-top check box. Every test acts
 * on the one instance returned by frmStati::instance(). fill and rows put rows into its list and
 * read them back. The harness's folder, fileDialog and messages stand in for the disk, the dialog
 * and message boxes.
 */
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "preview/frmStati.h"
#include "support/file_faults.h"
#include "support/harness.h"

using namespace harness;

namespace {

// Another window of the program to click into.
class OtherWindow : public GlobalForm<OtherWindow> {
  public:
    // A second MdiChild window that can take the activation away from the status window in the
    // on-top test.
    OtherWindow() : GlobalForm("OtherWindow") { setKind(FormKind::MdiChild); }
    CommandButton button{*this, "button"};
};

}  // namespace

class StatusWindow : public HarnessTest {
  protected:
    // Clears first, so the list holds exactly the given rows, whatever an earlier step or test
    // left in it.
    void fill(const std::vector<std::string>& rows) {
        stati.lstStatis.clear();
        for (const std::string& row : rows) stati.lstStatis.addItem(row);
    }
    // Reads the list back in display order through listCount and list(i).
    std::vector<std::string> rows() const {
        std::vector<std::string> result;
        for (int i = 0; i < stati.lstStatis.listCount(); ++i)
            result.push_back(stati.lstStatis.list(i));
        return result;
    }

    frmStati& stati = frmStati::instance();
};

TEST_F(StatusWindow, IsAFixedChildWindowWithItsFocusOrder) {
    EXPECT_EQ(stati.kind(), FormKind::MdiChild);
    EXPECT_EQ(stati.borderStyle(), BorderStyle::FixedSingle);
    EXPECT_FALSE(stati.minButton() || stati.maxButton());
    EXPECT_EQ(stati.caption(), "Variablen");
    EXPECT_EQ(stati.startPosition(), std::make_pair(Twips{10965}, Twips{780}));
    EXPECT_FALSE(stati.lstStatis.sorted());
    std::vector<std::string> order;
    // CommonDialog1 is left out of the compared tab order; only the visible controls are listed.
    for (const Control* control : stati.tabOrder())
        if (control != &stati.CommonDialog1) order.push_back(control->name());
    EXPECT_EQ(order, (std::vector<std::string>{"cmdLaden", "cmdSpeichern", "cmdAufFalsch",
                                               "cmdAufTrue", "lstStatis", "cmdClear", "Label2",
                                               "Label1", "cmdClose", "chkTop"}));
    EXPECT_EQ(stati.cmdClear.caption(), "Variablen &zurücksetzen"_cp);
    EXPECT_TRUE(stati.cmdClear.font().bold);
}

TEST_F(StatusWindow, SetButtonsCutAfterTheFirstSemicolonAndAppendTheValue) {
    // Traced: "gold; 5" is cut after its first ';' to "gold;", then " true" is added. "a;b;c"
    // keeps only "a;". "abc" has no ';', so nothing of it is kept and the row becomes " true".
    const struct {
        const char* row;
        bool toTrue;
        const char* expected;
    } cases[] = {{"gold; 5", true, "gold; true"},
                 {"tor;false", false, "tor; false"},
                 {"a;b;c", false, "a; false"},
                 {"abc", true, " true"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        fill({"vorher; true", c.row, "nachher; false"});
        select(stati.lstStatis, 1);
        click(c.toTrue ? stati.cmdAufTrue : stati.cmdAufFalsch);
        EXPECT_EQ(rows(), (std::vector<std::string>{"vorher; true", c.expected, "nachher; false"}));
        EXPECT_EQ(stati.lstStatis.listIndex(), 1);
    }
}

TEST_F(StatusWindow, SetButtonsWithoutSelectionChangeNothing) {
    fill({"gold; 5", "abc"});
    click(stati.cmdAufTrue);
    click(stati.cmdAufFalsch);
    EXPECT_EQ(rows(), (std::vector<std::string>{"gold; 5", "abc"}));
}

TEST_F(StatusWindow, ClearRemovesEveryRowWithoutAsking) {
    fill({"a; true", "b; false"});
    click(stati.cmdClear);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StatusWindow, LoadingReplacesTheListWithTheLinesAsRead) {
    // The leading blanks and the empty line are kept in the list, unlike saving, which trims each
    // row.
    folder.write("spiel.var", "  x; true\r\n\r\ny; false\r\n");
    fill({"alt; true"});
    fileDialog.choose(folder.path("spiel.var"));
    click(stati.cmdLaden);

    ASSERT_EQ(fileDialog.requests().size(), 1u);
    EXPECT_EQ(fileDialog.requests()[0].mode, FileDialogMode::Open);
    EXPECT_EQ(fileDialog.requests()[0].fileName, "*.var");
    EXPECT_EQ(fileDialog.requests()[0].filter, "");
    EXPECT_TRUE(stati.CommonDialog1.cancelError());
    EXPECT_EQ(rows(), (std::vector<std::string>{"  x; true", "", "y; false"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StatusWindow, SavingWritesEachRowTrimmedWithCrLfOverAnExistingFile) {
    folder.write("spiel.var", "alter Inhalt\r\nmehr\r\nnoch mehr\r\n");
    // " x; true " is written as "x; true"; the three old lines must be gone completely, not
    // overwritten only in part.
    fill({" x; true ", "y; false"});
    fileDialog.choose(folder.path("spiel.var"));
    click(stati.cmdSpeichern);

    ASSERT_EQ(fileDialog.requests().size(), 1u);
    EXPECT_EQ(fileDialog.requests()[0].mode, FileDialogMode::Save);
    EXPECT_EQ(fileDialog.requests()[0].fileName, "*.var");
    EXPECT_EQ(folder.read("spiel.var"), "x; true\r\ny; false\r\n");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StatusWindow, SavingThatFailsWhileWritingKeepsTheOldFile) {
    const std::string old = "alt; true\r\n";
    folder.write("spiel.var", old);
    // Each row is 26 characters plus CRLF, 28 bytes; 2000 rows make 56,000 bytes, far beyond the 4
    // KB limit set below.
    fill(std::vector<std::string>(2000, "eine_lange_variable; false"));
    fileDialog.choose(folder.path("spiel.var"));
    {
        // Files may grow to 4 KB only: the new list cannot be written completely.
        const harness::FileSizeLimit limit(4 * 1024);
        // The limit ends with this block, so the check of the old file below reads without it.
        click(stati.cmdSpeichern);
    }
    EXPECT_EQ(messages.onlyPrompt(), "Fehler beim Zugriff auf Pfad/Datei");
    EXPECT_EQ(folder.read("spiel.var"), old);
}

TEST_F(StatusWindow, SavingAnEmptyListWritesNoFile) {
    fileDialog.choose(folder.path("leer.var"));
    click(stati.cmdSpeichern);
    EXPECT_FALSE(folder.exists("leer.var"));
}

TEST_F(StatusWindow, CancelAndError438EndQuietlyOtherDialogErrorsShowTheirDescription) {
    const std::vector<std::string> before{"a; true", "b; false"};
    // Every dialog outcome is tried with both buttons; the list is refilled each time and must
    // come through unchanged.
    for (const DialogOutcome& outcome : kDialogOutcomes) {
        for (CommandButton* command : {&stati.cmdSpeichern, &stati.cmdLaden}) {
            fill(before);
            runWithDialogOutcome(outcome, [&] { click(*command); });
            EXPECT_EQ(rows(), before) << command->name();
        }
    }
}

// A file that cannot be read must not cost the user the variables on screen;
// one of a gigabyte is refused from its size, unread.
TEST_F(StatusWindow, LoadingAFileThatCannotBeReadShowsTheErrorAndKeepsTheList) {
    folder.write("ordner.var/inhalt.txt", "");
    folder.makePipe("pipe.var");
    // A sparse file of 2^30 bytes, 2^30 / 2^20 = 1024 MB, which the expected prompt reports
    // against the 16 MB limit.
    folder.writeSparse("riesig.var", std::uintmax_t{1} << 30, "x; true\r\n");
    const struct {
        std::string chosen;
        std::string shown;
    } cases[] = {{folder.path("fehlt.var"), "Datei nicht gefunden"},
                 {folder.path("kein/ordner/fehlt.var"), "Pfad nicht gefunden"},
                 {folder.path("ordner.var"), "Fehler beim Zugriff auf Pfad/Datei"},
                 {folder.path("pipe.var"), "Fehler beim Zugriff auf Pfad/Datei"},
                 {"/dev/zero", "Fehler beim Zugriff auf Pfad/Datei"},
                 {folder.path("riesig.var"),
                  "Die Datei \"riesig.var\" ist zu groß (1024 MB); Dateien dieser Art sind "
                  "höchstens 16 MB groß."_cp}};
    const std::vector<std::string> before{"a; true", "b; false"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        fill(before);
        // The selection on row 1 is checked after the failed load, so the list's state must
        // survive as well as its rows.
        select(stati.lstStatis, 1);
        fileDialog.choose(c.chosen);
        click(stati.cmdLaden);
        EXPECT_EQ(messages.onlyPrompt(), c.shown);
        // Emptied so that onlyPrompt in the next case sees only that case's message.
        messages.clear();
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(stati.lstStatis.listIndex(), 1);
    }
}

TEST_F(StatusWindow, SavingIntoAMissingFolderShowsTheError) {
    fill({"a; true"});
    fileDialog.choose(folder.path("kein/ordner/spiel.var"));
    click(stati.cmdSpeichern);
    EXPECT_EQ(messages.onlyPrompt(), "Pfad nicht gefunden");
}

TEST_F(StatusWindow, CloseButtonAndCloseBoxHideTheWindowAndTheRowsSurvive) {
    // Both ways must leave the window loaded but hidden, so showing it again finds the same rows.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Schliessen");
        stati.show();
        fill({"a; true", "b; false"});
        if (closeBox)
            closeWindow(stati);
        else
            click(stati.cmdClose);
        EXPECT_TRUE(stati.isLoaded());
        EXPECT_FALSE(stati.isVisible());
        stati.show();
        EXPECT_EQ(rows(), (std::vector<std::string>{"a; true", "b; false"}));
    }
}

TEST_F(StatusWindow, OnTopTakesTheActivationBackOnlyWhenTickedAndShown) {
    OtherWindow& other = OtherWindow::instance();
    other.show();
    const struct {
        int chkTop;
        bool hidden;
        bool staysActive;
    } cases[] = {{1, false, true}, {0, false, false}, {2, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chkTop) + (c.hidden ? " hidden" : ""));
        stati.show();
        stati.chkTop.setValue(c.chkTop);
        if (c.hidden) stati.hide();
        focus(other.button);
        // The cast gives both branches the common type Form*.
        const Form* expected = c.staysActive ? static_cast<Form*>(&stati) : &other;
        EXPECT_EQ(Application::get().activeForm(), expected);
    }
}
