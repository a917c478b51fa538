/*
 * Drives a visible frmProbe through simulated user input and code-side changes, and checks the
 * order of the handler entries logged in handlerLog. Each test checks one rule: when LostFocus,
 * Change and Click fire and in what order, what Enter and Escape press, how option groups and
 * check boxes change, where the caret is clamped, how the file dialog reports a cancel, and how
 * doEvents runs queued input. The fixture shows the form before clearing the log, so each test
 * sees only the entries its own steps produce.
 */
#include "sample_forms.h"
#include "support/harness.h"

using namespace harness;

class FocusAndEvents : public HarnessTest {
  protected:
    void SetUp() override {
        // Showing first loads the form; the clear that follows drops the Form_Load entry and
        // anything else logged while showing.
        form.show();
        handlerLog.clear();
    }
    frmProbe& form = frmProbe::instance();
};

TEST_F(FocusAndEvents, LostFocusRunsCompletelyBeforeTheClickedControlsClick) {
    form.txtName.onLostFocus = [&] {
        handlerLog.push_back("txtName_LostFocus");
        // The handler changes another control. The expected log still places cmdOK_Click after
        // txtName_LostFocus, so the whole handler must finish before the click is dispatched.
        form.lstSorted.addItem("added by the commit");
    };
    type(form.txtName, "Held");
    click(form.cmdOK);
    EXPECT_EQ(handlerLog,
              (std::vector<std::string>{"txtName_Change", "txtName_LostFocus", "cmdOK_Click"}));
}

TEST_F(FocusAndEvents, LostFocusFiresWhenTheFocusMovesToAnotherWindow) {
    frmOther& other = frmOther::instance();
    other.show();
    focus(form.txtStory);
    // The focus moves into frmOther, so the focus change crosses windows and must also make
    // frmOther the active form.
    focus(other.txtField);
    EXPECT_EQ(handlerLog.back(), "txtStory_LostFocus");
    EXPECT_EQ(Application::get().activeForm(), &other);
}

TEST_F(FocusAndEvents, CodeThatSetsValuesNeverFiresLostFocus) {
    focus(form.txtName);
    // None of these calls moves the focus, so txtName must log no LostFocus until setFocus takes
    // the focus away.
    form.txtName.setText("by code");
    form.chkDone.setValue(1);
    form.lstPlain.addItem("x");
    form.lstPlain.setListIndex(0);
    EXPECT_EQ(std::count(handlerLog.begin(), handlerLog.end(), "txtName_LostFocus"), 0);
    form.txtStory.setFocus();  // SetFocus moves the focus: the old control loses it
    EXPECT_EQ(handlerLog.back(), "txtName_LostFocus");
}

TEST_F(FocusAndEvents, AMessageBoxDoesNotTakeTheFocus) {
    form.cmdOK.onClick = [] { msgBox("Hinweis"); };
    focus(form.txtName);
    // userClick presses the button while the focus stays where it is, so the later hasFocus check
    // shows the message box did not take the focus.
    form.cmdOK.userClick();  // e.g. by its access key without moving the focus
    EXPECT_EQ(messages.onlyPrompt(), "Hinweis");
    EXPECT_TRUE(form.txtName.hasFocus());
    EXPECT_EQ(std::count(handlerLog.begin(), handlerLog.end(), "txtName_LostFocus"), 0);
}

TEST_F(FocusAndEvents, ChangeFiresOnlyWhenTheTextDiffers) {
    // txtName starts as "design". The first "a" differs and logs a Change. The second setText and
    // the typed "a" repeat the same text and log nothing. The typed "b" logs the second Change,
    // for a total of 2.
    form.txtName.setText("a");
    form.txtName.setText("a");
    type(form.txtName, "a");
    type(form.txtName, "b");
    EXPECT_EQ(std::count(handlerLog.begin(), handlerLog.end(), "txtName_Change"), 2);
}

TEST_F(FocusAndEvents, EnterAndEscapePressTheFormsButtons) {
    focus(form.txtName);
    EXPECT_TRUE(form.userPressEnter());
    focus(form.txtStory);
    // The Enter that txtStory keeps produces no click. Escape still presses cmdExit, and Enter on
    // the focused cmdExit presses it again.
    EXPECT_FALSE(form.userPressEnter()) << "a multi-line box keeps the Enter";
    EXPECT_TRUE(form.userPressEscape());
    focus(form.cmdExit);
    EXPECT_TRUE(form.userPressEnter()) << "a focused button takes the Enter";
    const std::vector<std::string> clicks = {"cmdOK_Click", "cmdExit_Click", "cmdExit_Click"};
    std::vector<std::string> seen;
    // Focus entries are interleaved in the log, so only the _Click entries are compared.
    for (const auto& entry : handlerLog)
        if (entry.ends_with("_Click")) seen.push_back(entry);
    EXPECT_EQ(seen, clicks);
}

TEST_F(FocusAndEvents, OptionGroupsFollowTheirContainer) {
    click(form.optA[2]);
    // optA and optB sit in different containers, so turning optB[1] on leaves optA[2] on.
    form.optB[1].setValue(true);
    EXPECT_FALSE(form.optA[0].value());
    EXPECT_TRUE(form.optA[2].value());
    EXPECT_TRUE(form.optB[1].value());
    EXPECT_EQ(handlerLog.back(), "optB_Click 1");
    form.optA[2].setValue(true);  // already on: the handler still runs
    EXPECT_EQ(handlerLog.back(), "optA_Click 2");
}

TEST_F(FocusAndEvents, CheckBoxClicksToggleAndLeavingFiresItsCommit) {
    click(form.chkDone);
    EXPECT_EQ(form.chkDone.value(), 1);
    // Here the value is 2. The click after it yields 0, not 1.
    form.chkDone.setValue(2);
    click(form.chkDone);
    EXPECT_EQ(form.chkDone.value(), 0);
    focus(form.txtName);
    EXPECT_EQ(handlerLog.back(), "chkDone_LostFocus");
}

TEST_F(FocusAndEvents, SelStartBeyondTheEndPutsTheCaretAtTheEnd) {
    form.txtStory.setText("abc");
    // With text "abc", a start of 99 is clamped to 3. With empty text, a start of 1 is clamped to
    // 0.
    form.txtStory.setSelStart(99);
    form.txtStory.setSelLength(0);
    EXPECT_EQ(form.txtStory.selStart(), 3);
    form.txtStory.setText("");
    form.txtStory.setSelStart(1);
    EXPECT_EQ(form.txtStory.selStart(), 0);
}

TEST_F(FocusAndEvents, FileDialogCancelIsErrorAndSettingsAreKept) {
    CommonDialog& dialog = form.CommonDialog1;
    dialog.setFilter("*.adv");
    dialog.setCancelError(true);
    dialog.setFileName(folder.path("Spieldaten/Abenteuer/*.adv"));
    fileDialog.choose(folder.path("held.adv"));
    // The chosen path replaces the wildcard file name set above, and the request records the mode
    // and the filter.
    dialog.showSave();
    EXPECT_EQ(dialog.fileName(), folder.path("held.adv"));
    EXPECT_EQ(fileDialog.requests().back().mode, FileDialogMode::Save);
    EXPECT_EQ(fileDialog.requests().back().filter, "*.adv");

    fileDialog.cancel();
    int number = 0;
    // With cancelError set, a cancelled dialog raises DialogCancelled instead of returning. The
    // zero left in number would show that no error was raised.
    try {
        dialog.showOpen();
    } catch (const RuntimeError& error) {
        number = error.number();
    }
    EXPECT_EQ(number, err::DialogCancelled);
    EXPECT_EQ(fileDialog.requests().back().fileName, folder.path("held.adv"))
        << "the next dialog starts from the last choice";
}

TEST_F(FocusAndEvents, PendingMessagesRunQueuedUserInput) {
    form.cmdOK.onClick = [&] {
        handlerLog.push_back("before");
        doEvents();
        handlerLog.push_back("after");
    };
    // The queued click runs inside cmdOK's handler at its doEvents call, between "before" and
    // "after".
    events.atNextDoEvents([&] { form.cmdExit.userClick(); });
    focus(form.cmdOK);
    // Cleared after focusing, so that focus entries do not enter the compared log.
    handlerLog.clear();
    form.cmdOK.userClick();
    EXPECT_EQ(handlerLog, (std::vector<std::string>{"before", "cmdExit_Click", "after"}));
}
