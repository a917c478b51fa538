#pragma once

// What a person does at the screen, for headless tests. Every action moves the
// focus first where a real click or typing would, so LostFocus handlers run in
// the order of the real program.

#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"

namespace harness {

void focus(platform::Control& control);
void click(platform::CommandButton& button);
void click(platform::CheckBox& box);
void click(platform::OptionButton& option);
void click(platform::TextBox& box);
void click(platform::Label& label);  // labels and images take no focus
void click(platform::Image& image);
void click(platform::Menu& entry);
// Focuses the box and replaces its whole text, as typing would.
void type(platform::TextBox& box, std::string text);
void type(platform::ComboBox& box, std::string text);
// Focuses the list and picks a row.
void select(platform::ListControl& list, int row);
void doubleClick(platform::ListControl& list, int row);
void selectTab(platform::TabControl& tabs, int page);
void pressEnter(platform::Form& form);
void pressEscape(platform::Form& form);
// The title bar's close box.
void closeWindow(platform::Form& form);

}  // namespace harness
