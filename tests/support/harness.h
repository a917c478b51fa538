#pragma once

// Base fixture of every headless window test: a fresh application with scripted
// message boxes, file dialogs and pending-message processing, and a temporary
// program folder.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/text.h"
#include "support/driver.h"
#include "support/scripted_hosts.h"
#include "support/temp_program_folder.h"

namespace harness {

class HarnessTest : public ::testing::Test {
  protected:
    // The application starts anew here, so derived fixtures may take form
    // instances in their member initialisers.
    HarnessTest();
    void TearDown() override;

    ScriptedMessageBoxes messages;
    ScriptedFileDialog fileDialog;
    ScriptedEventPump events;
    TempProgramFolder folder;
};

}  // namespace harness

using namespace platform;
