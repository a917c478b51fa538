/*
 * Shared error handler of file commands: two error numbers end quietly, any other shows its
 * description.
 */
#include "common/dialog_trap.h"

#include "platform/forms/application.h"

using namespace platform;

void reportFileCommandError(const RuntimeError& error) {
    if (error.number() == err::DialogCancelled || error.number() == err::ObjectDoesNotSupport)
        return;
    msgBox(error.description());
}
