/*
 * Checks the life of the singleton forms that instance() returns. A form loads hidden on first
 * touch and runs Form_Load inside that statement. Unloading resets controls to design but keeps
 * form variables such as the loads counter. Forms can refuse an unload. The checks also cover how
 * activation is reported to an observer, how closing an MDI frame ends the program, and how
 * runtime errors are shown or reach a caller's catch. SetUp only clears handlerLog, so a test that
 * shows a form does so itself.
 */
#include "sample_forms.h"
#include "support/harness.h"

using namespace harness;

class FormLifecycle : public HarnessTest {
  protected:
    void SetUp() override { handlerLog.clear(); }
};

TEST_F(FormLifecycle, TouchingAControlLoadsTheFormHiddenOnce) {
    frmProbe& form = frmProbe::instance();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.txtName.text(), "design");
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    form.show();
    form.show();
    EXPECT_TRUE(form.isVisible());
    // Reading the text already loaded the form, so neither show reloads it and loads stays 1.
    EXPECT_EQ(form.loads, 1);
}

TEST_F(FormLifecycle, LoadRunsInsideTheTouchingStatement) {
    frmProbe& form = frmProbe::instance();
    form.setCaption("set by the caller");  // Form_Load sets "loaded" first
    // The setter runs after the load it triggers, so the caller's value overwrites the one
    // Form_Load set.
    EXPECT_EQ(form.caption(), "set by the caller");
    EXPECT_EQ(handlerLog.front(), "Form_Load");
}

TEST_F(FormLifecycle, UnloadRestoresDesignButKeepsFormVariables) {
    frmProbe& form = frmProbe::instance();
    form.show();
    form.txtName.setText("changed");
    form.lstPlain.addItem("row");
    form.optA[2].setValue(true);
    form.unload();
    EXPECT_FALSE(form.isLoaded());
    // The counter survives the unload. The next touch loads afresh and raises it to 2.
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.txtName.text(), "design");  // touching loads afresh
    EXPECT_EQ(form.lstPlain.listCount(), 0);
    EXPECT_TRUE(form.optA[0].value());
    EXPECT_FALSE(form.optA[2].value());
    EXPECT_EQ(form.loads, 2);
}

TEST_F(FormLifecycle, UnloadCanBeRefusedAndUnloadingTwiceDoesNothing) {
    frmProbe& form = frmProbe::instance();
    form.show();
    form.refuseUnload = true;
    form.unload();
    EXPECT_TRUE(form.isLoaded());
    form.refuseUnload = false;
    form.unload();
    form.unload();
    // Two entries are counted: the refused attempt and the one that succeeds. The third unload
    // finds the form already unloaded and fires nothing.
    EXPECT_EQ(std::count(handlerLog.begin(), handlerLog.end(), "Form_Unload"), 2);
}

// The front end hears only of the activation that wins: a window brought to the
// front and then sent back would have the window system activate both, again
// and again.
TEST_F(FormLifecycle, DeactivateMayTakeTheActivationBack) {
    struct ActivationLog : FormsObserver {
        void formActivated(Form& form) override { activated.push_back(form.name()); }
        std::vector<std::string> activated;
    } log;
    Application::get().setObserver(&log);
    frmSticky& sticky = frmSticky::instance();
    frmOther& other = frmOther::instance();
    sticky.show();
    other.show();
    focus(other.txtField);
    EXPECT_EQ(Application::get().activeForm(), &sticky);
    // Each of the three steps ends with frmSticky active, and the observer hears only that winner,
    // never frmOther.
    EXPECT_EQ(log.activated, (std::vector<std::string>{"frmSticky", "frmSticky", "frmSticky"}));

    sticky.stayOnTop = false;
    other.setFocus();
    EXPECT_EQ(Application::get().activeForm(), &other);
    EXPECT_EQ(log.activated.back(), "frmOther");
    // The observer is a local object. Clearing it keeps the singleton Application from holding a
    // pointer that dangles after the test.
    Application::get().setObserver(nullptr);
}

TEST_F(FormLifecycle, ClosingTheFrameUnloadsChildrenAndEndsWhenNoWindowIsLeft) {
    class frmFrame : public GlobalForm<frmFrame> {
      public:
        // A form class defined inside the test, made a singleton through GlobalForm and given the
        // MDI frame kind.
        frmFrame() : GlobalForm("frmFrame") { setKind(FormKind::MdiFrame); }
    };
    frmFrame& frame = frmFrame::instance();
    frmProbe& child = frmProbe::instance();
    frmOther& topLevel = frmOther::instance();
    topLevel.setKind(FormKind::TopLevel);
    child.show();  // shows its frame too
    topLevel.show();
    EXPECT_TRUE(frame.isVisible());

    closeWindow(frame);
    EXPECT_FALSE(child.isLoaded());
    EXPECT_FALSE(frame.isLoaded());
    // Closing the frame unloads its child too. The program ends only once the last top-level
    // window, topLevel, is closed as well.
    EXPECT_FALSE(Application::get().ended()) << "a top-level window is still open";
    closeWindow(topLevel);
    EXPECT_TRUE(Application::get().ended());
}

TEST_F(FormLifecycle, UntrappedErrorIsShownAndTheProgramGoesOn) {
    frmProbe& form = frmProbe::instance();
    form.cmdOK.onClick = [] { raiseError(err::TypeMismatch); };
    form.show();
    // No handler traps the error, so it appears as a message with the error's description under
    // the program title, and the form keeps taking input.
    click(form.cmdOK);
    EXPECT_EQ(messages.onlyPrompt(), errorDescription(err::TypeMismatch));
    EXPECT_EQ(messages.shown().front().title, "quelAbenteuer");
    type(form.txtName, "still running");
    EXPECT_EQ(form.txtName.text(), "still running");
}

TEST_F(FormLifecycle, ErrorInAFiredHandlerReachesTheCallersTrap) {
    frmProbe& form = frmProbe::instance();
    form.lstPlain.addItem("row");
    form.lstPlain.onClick = [] { raiseError(err::SubscriptOutOfRange); };
    int trapped = 0;
    try {
        // Selecting a row by code fires onClick, and the error raised there propagates out to this
        // catch.
        form.lstPlain.setListIndex(0);
    } catch (const RuntimeError& error) {
        trapped = error.number();
    }
    EXPECT_EQ(trapped, err::SubscriptOutOfRange);
}

TEST_F(FormLifecycle, ControlArraysPassTheIndexAndRefuseMissingElements) {
    frmProbe& form = frmProbe::instance();
    click(form.optA[1]);
    EXPECT_EQ(handlerLog.back(), "optA_Click 1");
    // ubound 2 means the elements are 0 to 2. Index 7 must raise ControlArrayElementMissing; FAIL
    // marks the case where no error is raised.
    EXPECT_EQ(form.optA.ubound(), 2);
    try {
        form.optA[7];
        FAIL();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), err::ControlArrayElementMissing);
    }
}
