#pragma once

// The group options of the deck windows: one option button per card group,
// captions from the group table.

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

// Design: the seven options side by side in the frame, from `left` at `top`,
// "Alle" checked.
void designGroupOptionRow(platform::ControlArray<platform::OptionButton>& options,
                          platform::Frame& frame, platform::Twips left, platform::Twips top);

// The group of the last option that is checked; `none` when no option is.
int checkedGroup(const platform::ControlArray<platform::OptionButton>& options, int none);
