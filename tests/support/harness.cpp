/*
 * Each test gets a freshly reset application whose message boxes, file dialogs, event pump and
 * picture decoder are the fixture's scripted members, and the random source is reset too. TearDown
 * fails the test if queued answers were left unused, then resets the application again.
 */
#include "support/harness.h"

#include "platform/random.h"

namespace harness {

HarnessTest::HarnessTest() {
    Application::reset();
    Application& app = Application::get();
    app.setMessageBoxHost(&messages);
    app.setFileDialogHost(&fileDialog);
    app.setEventPump(&events);
    app.setPictureDecoder(&pictures);
    resetRandom();
}

void HarnessTest::runWithDialogOutcome(const DialogOutcome& outcome,
                                       const std::function<void()>& command) {
    SCOPED_TRACE("dialog outcome " + std::to_string(outcome.error));
    // With error 0 a cancel answer is queued on the scripted dialog. Any other error installs
    // `failing` for this one command; `failing` lives until the function returns.
    FailingFileDialog failing(outcome.error);
    if (outcome.error != 0)
        Application::get().setFileDialogHost(&failing);
    else
        fileDialog.cancel();
    command();
    // Puts the scripted dialog back so the application no longer points at `failing` once it goes
    // out of scope.
    Application::get().setFileDialogHost(&fileDialog);
    if (outcome.shown != nullptr)
        EXPECT_EQ(messages.onlyPrompt(), outcome.shown);
    else
        EXPECT_TRUE(messages.shown().empty());
    // Clearing lets the next outcome's onlyPrompt count only its own box.
    messages.clear();
}

void HarnessTest::TearDown() {
    EXPECT_EQ(messages.unusedAnswers(), 0u) << "queued message box answers were not used";
    EXPECT_EQ(fileDialog.unusedAnswers(), 0u) << "queued file dialog answers were not used";
    Application::reset();
}

}  // namespace harness
