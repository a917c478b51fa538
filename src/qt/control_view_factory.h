/*
 * Declares the builders that turn a model control into its Qt view. createControlView takes any
 * platform::Control, and each make…View function takes one concrete control type. Every builder
 * gets the owning FormView and the widget to create inside, and returns the view as a unique_ptr
 * that the caller then owns.
 */
#pragma once

#include <memory>

#include "qt/control_view.h"

// Forward declarations are enough here because the builders take these types only by pointer or
// reference.
class QWidget;

namespace platform {
class TextBox;
class Label;
class CommandButton;
class CheckBox;
class OptionButton;
class ListBox;
class ComboBox;
class Frame;
class PictureBox;
class Image;
class TabControl;
}  // namespace platform

namespace qtfront {

// The view of a control, its widget created inside `parent`; nullptr for
// controls that show nothing in the client area (menus, file dialogs).
std::unique_ptr<ControlView> createControlView(FormView& form, platform::Control& control,
                                               QWidget* parent);

// A caller of these per-kind makers must already hold the control as its concrete type; each one
// returns an owned view, as createControlView does.
std::unique_ptr<ControlView> makeTextBoxView(FormView& form, platform::TextBox& box,
                                             QWidget* parent);
std::unique_ptr<ControlView> makeLabelView(FormView& form, platform::Label& label, QWidget* parent);
std::unique_ptr<ControlView> makeCommandButtonView(FormView& form, platform::CommandButton& button,
                                                   QWidget* parent);
std::unique_ptr<ControlView> makeCheckBoxView(FormView& form, platform::CheckBox& box,
                                              QWidget* parent);
std::unique_ptr<ControlView> makeOptionButtonView(FormView& form, platform::OptionButton& option,
                                                  QWidget* parent);
std::unique_ptr<ControlView> makeListBoxView(FormView& form, platform::ListBox& list,
                                             QWidget* parent);
std::unique_ptr<ControlView> makeComboBoxView(FormView& form, platform::ComboBox& combo,
                                              QWidget* parent);
std::unique_ptr<ControlView> makeFrameView(FormView& form, platform::Frame& frame, QWidget* parent);
std::unique_ptr<ControlView> makePictureBoxView(FormView& form, platform::PictureBox& box,
                                                QWidget* parent);
std::unique_ptr<ControlView> makeImageView(FormView& form, platform::Image& image, QWidget* parent);
std::unique_ptr<ControlView> makeTabControlView(FormView& form, platform::TabControl& tabs,
                                                QWidget* parent);

}  // namespace qtfront
