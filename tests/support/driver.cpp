/*
 * Performs user actions on form controls, moving the focus first where a person's action would,
 * then firing the control's user-level event.
 */
#include "support/driver.h"

namespace harness {

using namespace platform;

void focus(Control& control) {
    control.userFocus();
}

void click(CommandButton& button) {
    focus(button);
    button.userClick();
}

void click(CheckBox& box) {
    focus(box);
    box.userClick();
}

void click(OptionButton& option) {
    focus(option);
    option.userClick();
}

void click(TextBox& box) {
    focus(box);
    box.userClick();
}

// Labels, images and menu entries take no focus, so clicking them leaves the focus where it was.
void click(Label& label) {
    label.userClick();
}
void click(Image& image) {
    image.userClick();
}
void click(Menu& entry) {
    entry.userClick();
}

void type(TextBox& box, std::string text) {
    focus(box);
    box.userEdit(std::move(text));
}

void type(ComboBox& box, std::string text) {
    focus(box);
    box.userEdit(std::move(text));
}

void select(ListControl& list, int row) {
    focus(list);
    list.userSelect(row);
}

// A double click first selects the row, so selection handlers run before the double-click one.
void doubleClick(ListControl& list, int row) {
    select(list, row);
    list.userDoubleClick();
}

void selectTab(TabControl& tabs, int page) {
    focus(tabs);
    tabs.userSelectTab(page);
}

void pressEnter(Form& form) {
    form.userPressEnter();
}
void pressEscape(Form& form) {
    form.userPressEscape();
}
void closeWindow(Form& form) {
    form.userClose();
}

}  // namespace harness
