/*
 * Picks the view for a control by its kind and casts the control to the matching model class; the
 * cast relies on kind() agreeing with the object's real type. Menus and common dialogs get no
 * view, so createControlView returns nullptr for them and for any kind without a case here.
 */
#include "qt/control_view_factory.h"

#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

namespace qtfront {

using platform::ControlKind;

std::unique_ptr<ControlView> createControlView(FormView& form, platform::Control& control,
                                               QWidget* parent) {
    // Each branch hands the same form and parent to its factory, so adding a kind means adding a
    // case here and a make function.
    switch (control.kind()) {
        case ControlKind::TextBox:
            return makeTextBoxView(form, static_cast<platform::TextBox&>(control), parent);
        case ControlKind::Label:
            return makeLabelView(form, static_cast<platform::Label&>(control), parent);
        case ControlKind::CommandButton:
            return makeCommandButtonView(form, static_cast<platform::CommandButton&>(control),
                                         parent);
        case ControlKind::CheckBox:
            return makeCheckBoxView(form, static_cast<platform::CheckBox&>(control), parent);
        case ControlKind::OptionButton:
            return makeOptionButtonView(form, static_cast<platform::OptionButton&>(control),
                                        parent);
        case ControlKind::ListBox:
            return makeListBoxView(form, static_cast<platform::ListBox&>(control), parent);
        case ControlKind::ComboBox:
            return makeComboBoxView(form, static_cast<platform::ComboBox&>(control), parent);
        case ControlKind::Frame:
            return makeFrameView(form, static_cast<platform::Frame&>(control), parent);
        case ControlKind::PictureBox:
            return makePictureBoxView(form, static_cast<platform::PictureBox&>(control), parent);
        case ControlKind::Image:
            return makeImageView(form, static_cast<platform::Image&>(control), parent);
        case ControlKind::TabControl:
            return makeTabControlView(form, static_cast<platform::TabControl&>(control), parent);
        case ControlKind::Menu:
        case ControlKind::CommonDialog:
            break;
    }
    return nullptr;
}

}  // namespace qtfront
