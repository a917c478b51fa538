#include "support/harness.h"

#include "platform/random.h"

namespace harness {

HarnessTest::HarnessTest() {
    Application::reset();
    Application& app = Application::get();
    app.setMessageBoxHost(&messages);
    app.setFileDialogHost(&fileDialog);
    app.setEventPump(&events);
    resetRandom();
}

void HarnessTest::TearDown() {
    EXPECT_EQ(messages.unusedAnswers(), 0u) << "queued message box answers were not used";
    EXPECT_EQ(fileDialog.unusedAnswers(), 0u) << "queued file dialog answers were not used";
    Application::reset();
}

}  // namespace harness
