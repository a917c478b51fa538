/*
 * Keeps a text box's text, lock state and selection in s_. The setters touch the control, keep the
 * selection inside the text and tell the front end what changed.
 */
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/controls.h"

namespace platform {

TextBox::TextBox(Form& form, std::string name, int index)
    : StatefulControl(form, ControlKind::TextBox, std::move(name), index) {}

const std::string& TextBox::text() const {
    touch();
    return s_.text;
}

void TextBox::setText(std::string value) {
    touch();
    // Equal text returns early: no notice, no Change, and the selection is kept.
    if (value == s_.text) return;
    s_.text = std::move(value);
    s_.selStart = 0;
    s_.selLength = 0;
    notify(Property::Text);
    fire(onChange);
}

bool TextBox::locked() const {
    touch();
    return s_.locked;
}

void TextBox::setLocked(bool value) {
    touch();
    s_.locked = value;
    notify(Property::Locked);
}

int TextBox::selStart() const {
    touch();
    return s_.selStart;
}

void TextBox::setSelStart(int value) {
    touch();
    const int length = static_cast<int>(s_.text.size());
    // For text "abc", setSelStart(9) gives 3.
    s_.selStart = std::clamp(value, 0, length);
    s_.selLength = 0;
    notify(Property::Selection);
}

int TextBox::selLength() const {
    touch();
    return s_.selLength;
}

void TextBox::setSelLength(int value) {
    touch();
    // With text "abcde" and SelStart 3, setSelLength(10) gives 2.
    const int rest = static_cast<int>(s_.text.size()) - s_.selStart;
    s_.selLength = std::clamp(value, 0, rest);
    notify(Property::Selection);
}

void TextBox::userEdit(std::string value) {
    Application::get().runUserEvent([&] { setText(std::move(value)); });
}

// Clamps like the setters, but it neither touches the control, nor notifies, nor fires an event.
void TextBox::userSelect(int start, int length) {
    const int size = static_cast<int>(s_.text.size());
    s_.selStart = std::clamp(start, 0, size);
    s_.selLength = std::clamp(length, 0, size - s_.selStart);
}

void TextBox::userClick() {
    fireAsUserEvent(onClick);
}

}  // namespace platform
