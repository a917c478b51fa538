#pragma once

// Base fixture of every headless window test: a fresh application with scripted
// message boxes, file dialogs and pending-message processing, and a temporary
// program folder.

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/application.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "support/driver.h"
#include "support/scripted_hosts.h"
#include "support/temp_program_folder.h"

namespace harness {

// How the file dialog of a file command ends: the user cancels (error 0) or the
// dialog fails with an error; `shown` is the message the command must show.
struct DialogOutcome {
    int error;
    const char* shown;  // nullptr: the command ends without a message
};
// Cancel and error 438 end quietly; any other error shows its description.
inline constexpr DialogOutcome kDialogOutcomes[] = {
    {0, nullptr},
    {platform::err::ObjectDoesNotSupport, nullptr},
    {platform::err::PathNotFound, "Pfad nicht gefunden"}};

class HarnessTest : public ::testing::Test {
  protected:
    // Runs a file command whose dialog ends as the outcome says, and checks the
    // message it showed.
    void runWithDialogOutcome(const DialogOutcome& outcome, const std::function<void()>& command);

    // The application starts anew here, so derived fixtures may take form
    // instances in their member initialisers.
    HarnessTest();
    void TearDown() override;

    ScriptedMessageBoxes messages;
    ScriptedFileDialog fileDialog;
    ScriptedEventPump events;
    ScriptedPictureDecoder pictures;
    TempProgramFolder folder;
};

}  // namespace harness

using namespace platform;
