/*
 * Implements the base shared by every control. Position, visibility, enabled state, font, colours
 * and pointer live in one State struct that has a design copy. Each property accessor first calls
 * touch(), which loads an unloaded form outside design time. Setters then call notify(), which
 * reaches the application's observer only while the form is loaded. saveDesign and restoreDesign
 * copy the state to and from the design copy, and CaptionedControl extends both for its caption.
 */
#include "platform/forms/control.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace platform {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // Registration happens in the base constructor, so the form receives the control before the
    // derived part is constructed.
    form_.registerControl(this);
}

Control::~Control() = default;

bool Control::designing() const {
    return form_.designing();
}

void Control::touch() const {
    // During design, touching loads nothing; a form that is already loaded is left as it is.
    if (!form_.isLoaded() && !form_.designing()) form_.load();
}

void Control::notify(Property property, int index) const {
    // Nothing reaches the observer before the form is loaded, nor when no observer is set.
    if (!form_.isLoaded()) return;
    if (FormsObserver* observer = Application::get().observer())
        observer->controlChanged(const_cast<Control&>(*this), property, index);
}

void Control::placeIn(Control& container, int page) {
    container_ = &container;
    containerPage_ = page;
}

// place writes the state directly, with no loading and no notification, unlike setLeft and setTop.
void Control::place(Twips left, Twips top, Twips width, Twips height) {
    state_.left = left;
    state_.top = top;
    state_.width = width;
    state_.height = height;
}

Twips Control::left() const {
    touch();
    return state_.left;
}
Twips Control::top() const {
    touch();
    return state_.top;
}
Twips Control::width() const {
    touch();
    return state_.width;
}
Twips Control::height() const {
    touch();
    return state_.height;
}

void Control::setLeft(Twips value) {
    touch();
    state_.left = value;
    notify(Property::Geometry);
}

void Control::setTop(Twips value) {
    touch();
    state_.top = value;
    notify(Property::Geometry);
}

bool Control::visible() const {
    touch();
    return state_.visible;
}

void Control::setVisible(bool value) {
    touch();
    // An unchanged value sends no notification; the geometry, font and colour setters notify even
    // when the value is the same.
    if (state_.visible == value) return;
    state_.visible = value;
    notify(Property::Visible);
}

bool Control::enabled() const {
    touch();
    return state_.enabled;
}

void Control::setEnabled(bool value) {
    touch();
    if (state_.enabled == value) return;
    state_.enabled = value;
    notify(Property::Enabled);
}

const Font& Control::font() const {
    touch();
    return state_.font;
}

void Control::setFont(const Font& value) {
    touch();
    state_.font = value;
    // Marks the font as the control's own, so applyFormFont no longer replaces it.
    fontSet_ = true;
    notify(Property::Font);
}

void Control::applyFormFont() {
    if (!fontSet_) state_.font = form_.designFont();
}

Color Control::foreColor() const {
    touch();
    return state_.foreColor;
}

void Control::setForeColor(Color value) {
    touch();
    state_.foreColor = value;
    notify(Property::Colors);
}

Color Control::backColor() const {
    touch();
    return state_.backColor;
}

void Control::setBackColor(Color value) {
    touch();
    state_.backColor = value;
    notify(Property::Colors);
}

MousePointer Control::mousePointer() const {
    touch();
    return state_.mousePointer;
}

void Control::setMousePointer(MousePointer value) {
    touch();
    state_.mousePointer = value;
    notify(Property::MousePointer);
}

void Control::setFocus() {
    touch();
    // Passing byCode true lets moveFocus report the move to the observer; userFocus below passes
    // false.
    Application::get().moveFocus(this, true);
}

bool Control::hasFocus() const {
    return Application::get().focusedControl() == this;
}

void Control::userFocus() {
    // Runs as one user event, so an error raised by a LostFocus, Activate or Deactivate handler is
    // shown rather than escaping.
    Application::get().runUserEvent([this] { Application::get().moveFocus(this, false); });
}

}  // namespace platform

namespace platform {

void Control::fireAsUserEvent(const std::function<void()>& handler) {
    // The handler is captured by reference; this is valid because runUserEvent calls the lambda
    // before fireAsUserEvent returns.
    Application::get().runUserEvent([&handler] { fire(handler); });
}

const std::string& CaptionedControl::caption() const {
    touch();
    return caption_;
}

void CaptionedControl::setCaption(std::string value) {
    touch();
    caption_ = std::move(value);
    notify(Property::Caption);
}

// The base state is saved first, then the caption, so restoreDesign puts back both the shared
// properties and the text.
void CaptionedControl::saveDesign() {
    Control::saveDesign();
    designCaption_ = caption_;
}

void CaptionedControl::restoreDesign() {
    Control::restoreDesign();
    caption_ = designCaption_;
}

}  // namespace platform
