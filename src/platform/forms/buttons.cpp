// Command buttons, check boxes and option buttons.
#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

void useButtonColours(Control& control) {
    control.setBackColor(colors::ButtonFace);
    control.setForeColor(colors::ButtonText);
}

}  // namespace

CommandButton::CommandButton(Form& form, std::string name, int index)
    : StatefulControl(form, ControlKind::CommandButton, std::move(name), index) {
    useButtonColours(*this);
}

void CommandButton::userClick() {
    fireAsUserEvent(onClick);
}

CheckBox::CheckBox(Form& form, std::string name, int index)
    : StatefulControl(form, ControlKind::CheckBox, std::move(name), index) {
    useButtonColours(*this);
}

int CheckBox::value() const {
    touch();
    return s_;
}

void CheckBox::setValue(int value) {
    touch();
    // The range check comes before the comparison, so 3 raises the error even when nothing would
    // change.
    if (value < 0 || value > 2) raiseError(err::InvalidPropertyValue);
    // Setting the current value again fires no Click.
    if (value == s_) return;
    s_ = value;
    notify(Property::Value);
    // Click fires for changes made by code as well as for user clicks.
    fire(onClick);
}

void CheckBox::userClick() {
    // Grey (2) and checked (1) become 0, and 0 becomes 1. Going through setValue fires Click, and
    // an error from that handler is shown rather than thrown.
    Application::get().runUserEvent([this] { setValue(s_ == 0 ? 1 : 0); });
}

OptionButton::OptionButton(Form& form, std::string name, int index)
    : StatefulControl(form, ControlKind::OptionButton, std::move(name), index) {
    useButtonColours(*this);
}

bool OptionButton::value() const {
    touch();
    return s_;
}

void OptionButton::setValueSilently(bool value) {
    if (s_ == value) return;
    s_ = value;
    notify(Property::Value);
}

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> options;
    // Walking tabOrder yields the group in focus order. Matching both container and page keeps
    // options on two pages of one tab control in separate groups.
    for (Control* other : form().tabOrder())
        if (other->kind() == ControlKind::OptionButton && other->container() == container() &&
            other->containerPage() == containerPage())
            options.push_back(static_cast<OptionButton*>(other));
    return options;
}

void OptionButton::setValue(bool value) {
    touch();
    // Turning an option off touches only this button and fires no Click.
    if (!value) {
        setValueSilently(false);
        return;
    }
    for (OptionButton* other : group())
        if (other != this) other->setValueSilently(false);
    setValueSilently(true);
    // Click fires even when this option was already on; only the value notification is skipped.
    fire(onClick);
}

void OptionButton::userClick() {
    Application::get().runUserEvent([this] { setValue(true); });
}

}  // namespace platform
