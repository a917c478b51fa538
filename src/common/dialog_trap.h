#pragma once

// The error trap of the editor's commands that ask for a file in its dialog.

#include "platform/runtime_error.h"

// A cancelled dialog (error 32755) and error 438 end the command quietly; any
// other error shows its own description in a message box.
void reportFileCommandError(const platform::RuntimeError& error);
