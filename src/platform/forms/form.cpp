/*
 * Implements a form's life cycle. A form starts in design mode while its constructor registers
 * controls, and finishDesign takes a snapshot of that design state. After that, any property read
 * or write loads the form on demand through touch. load runs Form_Load; show and setFocus activate
 * the form and give the focus to the remembered control or the first one that can take it. unload
 * runs Form_Unload, which may cancel, then puts the controls, caption and picture back to their
 * design values. Each step is reported to the application's observer when one is set, and the
 * user* methods turn close, Enter, Escape and activation into button clicks or application calls.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/controls.h"

namespace platform {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

void Form::registerControl(Control* control) {
    // Tab indices start out as declaration order: the first registered control gets 0, the second
    // 1, and so on.
    control->setTabIndex(static_cast<int>(controls_.size()));
    controls_.push_back(control);
}

// Runs after every control is registered; until designing_ is cleared, touch() and load() do
// nothing, so the constructor can set properties without loading the form.
void Form::finishDesign() {
    for (Control* control : controls_) {
        control->applyFormFont();
        control->saveDesign();
    }
    // The caption and picture set during design become the values that unload restores.
    designCaption_ = caption_;
    designPicture_ = picture_;
    designing_ = false;
}

void Form::touch() const {
    // The const_cast lets const getters load the form on first access.
    if (!loaded_ && !designing_) const_cast<Form*>(this)->load();
}

void Form::load() {
    if (loaded_ || designing_) return;
    // loaded_ is set before Form_Load runs, so calls from the handler that touch the form do not
    // start a second load; a freshly loaded form is hidden.
    loaded_ = true;
    visible_ = false;
    if (FormsObserver* observer = Application::get().observer()) observer->formLoaded(*this);
    Form_Load();
}

void Form::show() {
    load();
    if (!loaded_) return;  // its load handler unloaded it again
    Application& app = Application::get();
    app.showFrameOf(*this);
    visible_ = true;
    if (FormsObserver* observer = app.observer()) observer->formShown(*this);
    app.activate(this);
    // The focus is given only when activation really made this form the active one.
    if (app.activeForm() == this) focusRemembered(/*byCode=*/true);
}

void Form::hide() {
    // Hiding a form that is not loaded or already hidden does nothing and sends no notification.
    if (!loaded_ || !visible_) return;
    visible_ = false;
    Application& app = Application::get();
    if (FormsObserver* observer = app.observer()) observer->formHidden(*this);
    app.formHidden(*this);
}

void Form::unload() {
    if (!loaded_) return;
    int cancel = 0;
    Form_Unload(cancel);
    // The handler cancels by setting a nonzero value, or it may have unloaded the form itself
    // (loaded_ already false); either way the rest is skipped.
    if (cancel != 0 || !loaded_) return;
    Application& app = Application::get();
    if (FormsObserver* observer = app.observer()) observer->formUnloading(*this);
    // The observer hears of the unload while the form still reads as loaded and its controls still
    // hold their run-time values.
    loaded_ = false;
    visible_ = false;
    lastFocused_ = nullptr;
    app.formUnloaded(*this);
    for (Control* control : controls_) control->restoreDesign();
    caption_ = designCaption_;
    picture_ = designPicture_;
    mousePointer_ = MousePointer::Default;
    // Called last, once the form is fully back in its design state.
    app.endIfNoWindowLeft();
}

void Form::setFocus() {
    touch();
    Application& app = Application::get();
    app.activate(this);
    if (app.activeForm() == this) focusRemembered(/*byCode=*/true);
}

void Form::focusRemembered(bool byCode) {
    Control* target = lastFocused_;
    if (target == nullptr) {
        // With no remembered control, the first control in tab order that is focusable, a tab
        // stop, visible and enabled gets the focus; when none qualifies, the focus is not moved.
        for (Control* control : tabOrder()) {
            if (control->focusable() && control->tabStop() && control->visible() &&
                control->enabled()) {
                target = control;
                break;
            }
        }
    }
    if (target != nullptr) Application::get().moveFocus(target, byCode);
}

const std::string& Form::caption() const {
    touch();
    return caption_;
}

void Form::setCaption(std::string value) {
    touch();
    caption_ = std::move(value);
    notifyForm(FormProperty::Caption);
}

MousePointer Form::mousePointer() const {
    touch();
    return mousePointer_;
}

void Form::setMousePointer(MousePointer value) {
    touch();
    mousePointer_ = value;
    notifyForm(FormProperty::MousePointer);
}

const PicturePtr& Form::picture() const {
    touch();
    return picture_;
}

void Form::setPicture(PicturePtr value) {
    touch();
    picture_ = std::move(value);
    notifyForm(FormProperty::Picture);
}

void Form::notifyForm(FormProperty property) {
    // Changes to a form that is not loaded are not reported, matching an observer that renders
    // loaded forms only.
    if (!loaded_) return;
    if (FormsObserver* observer = Application::get().observer())
        observer->formChanged(*this, property);
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order = controls_;
    // stable_sort keeps declaration order among controls with equal tab indices.
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    return order;
}

Control* Form::findControl(const std::string& name, int index) const {
    // A linear search in declaration order; the first control matching both name and index wins.
    for (Control* control : controls_)
        if (control->name() == name && control->index() == index) return control;
    return nullptr;
}

CommandButton* Form::defaultButton() const {
    for (Control* control : controls_)
        if (control->kind() == ControlKind::CommandButton &&
            static_cast<CommandButton*>(control)->isDefault())
            return static_cast<CommandButton*>(control);
    return nullptr;
}

CommandButton* Form::cancelButton() const {
    for (Control* control : controls_)
        if (control->kind() == ControlKind::CommandButton &&
            static_cast<CommandButton*>(control)->isCancel())
            return static_cast<CommandButton*>(control);
    return nullptr;
}

void Form::userClose() {
    Application& app = Application::get();
    app.runUserEvent([&] {
        // An MDI frame closes through the application's main-window path; every other kind
        // unloads, which its Form_Unload may cancel.
        if (kind_ == FormKind::MdiFrame)
            app.closeMainWindow(*this);
        else
            unload();
    });
}

bool Form::userPressEnter() {
    Control* focused = Application::get().focusedControl();
    // A focused control on another form is ignored, so only this form's default button can answer
    // the key.
    if (focused != nullptr && &focused->form() != this) focused = nullptr;
    if (focused != nullptr && focused->kind() == ControlKind::CommandButton) {
        static_cast<CommandButton*>(focused)->userClick();
        return true;
    }
    if (focused != nullptr && focused->kind() == ControlKind::TextBox) {
        const auto* box = static_cast<TextBox*>(focused);
        // Single-line or locked text boxes fall through to the default button.
        if (box->multiLine() && !box->locked()) return false;
    }
    if (CommandButton* button = defaultButton()) {
        button->userClick();
        return true;
    }
    return false;
}

bool Form::userPressEscape() {
    if (CommandButton* button = cancelButton()) {
        button->userClick();
        return true;
    }
    return false;
}

void Form::userActivate() {
    Application& app = Application::get();
    app.runUserEvent([&] { app.activate(this); });
}

}  // namespace platform
