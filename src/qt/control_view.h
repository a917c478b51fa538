#pragma once

#include <QPalette>
#include <QPoint>
#include <cstdint>
#include <functional>

#include "platform/forms/control.h"

class QWidget;

namespace qtfront {

class FormView;

// The widget of one control: built from the control's state, updated when the
// model reports a change, and the way back for what the user does to it.
class ControlView {
  public:
    ControlView(FormView& form, platform::Control& control);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    platform::Control& control() const { return control_; }
    FormView& formView() const { return form_; }

    // The widget placed in the container; nullptr for controls without one (menus).
    virtual QWidget* widget() const = 0;
    // False once the widgets are gone (the window closed under the view).
    virtual bool alive() const { return widget() != nullptr; }
    // The widget that holds the keyboard focus; nullptr for controls that take none.
    virtual QWidget* focusWidget() const { return nullptr; }
    // Where children of a container go, and the offset of their coordinates.
    virtual QWidget* childParent(int /*page*/) const { return nullptr; }
    virtual QPoint childOffset() const { return {}; }
    // Windowed controls lie above the light ones (labels, images) of their container.
    virtual bool isLight() const { return false; }

    // Brings the widget in line with the model (all of it, or one property).
    void applyAll();
    virtual void apply(platform::Property property, int index);
    // Does what waited while the window's painting was held back.
    virtual void catchUp();

  protected:
    // Runs what the user did, unless the form is on its way out; then `reflect`
    // brings the widget in line with the model, unless the form unloaded meanwhile.
    void fromUser(const std::function<void()>& action,
                  const std::function<void()>& reflect = {}) const;
    bool detached() const;
    // The palette roles that the control's back and fore colours paint.
    virtual QPalette::ColorRole backRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole foreRole() const { return QPalette::WindowText; }
    virtual bool paintsBackground() const { return false; }
    // Called by applyAll() after the common properties.
    virtual void applyOwn() {}
    // True while the window's painting is held back, except while catchUp()
    // runs. Work that nobody sees before the window paints waits until then:
    // laying out a text, and what asks the window system where the mouse is
    // (showing a widget, scrolling a list; on a display each such question is a
    // round trip).
    bool heldBack() const;
    // Leaves a property for catchUp(), which applies it through apply().
    void hold(platform::Property property);
    // The user's keys, clicks and the focus reaching `watched` find the
    // widget in line with the model: what waited is done first.
    void catchUpBeforeInput(QWidget* watched);

  private:
    void applyGeometry();
    void applyColors();

    FormView& form_;
    platform::Control& control_;
    std::uint32_t held_ = 0;
    bool catchingUp_ = false;
};

}  // namespace qtfront
