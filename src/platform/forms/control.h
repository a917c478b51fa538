#pragma once

#include <functional>
#include <string>

#include "platform/forms/types.h"

namespace platform {

class Form;

// A control of a form. Every property access "touches" the form: a form that is
// not loaded is loaded (hidden, running its Form_Load) first. While the form's
// constructor declares its controls, setters only write the design state.
//
// Methods named user...() are what the person at the screen does; the Qt front
// end and the test driver call them. They run as one user event each: an error
// that no handler traps is shown in a message box and the program goes on.
class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 unless an element of a control array
    Form& form() const { return form_; }

    // Design: the container (a frame, a picture box or a tab control page).
    void placeIn(Control& container, int page = -1);
    Control* container() const { return container_; }
    int containerPage() const { return containerPage_; }
    void place(Twips left, Twips top, Twips width, Twips height);

    Twips left() const;
    Twips top() const;
    Twips width() const;
    Twips height() const;
    void setLeft(Twips value);
    void setTop(Twips value);

    bool visible() const;
    void setVisible(bool value);
    bool enabled() const;
    void setEnabled(bool value);

    const Font& font() const;
    void setFont(const Font& value);
    Color foreColor() const;
    void setForeColor(Color value);
    Color backColor() const;
    void setBackColor(Color value);
    MousePointer mousePointer() const;
    void setMousePointer(MousePointer value);

    int tabIndex() const { return state_.tabIndex; }
    void setTabIndex(int value) { state_.tabIndex = value; }
    bool tabStop() const { return state_.tabStop; }
    void setTabStop(bool value) { state_.tabStop = value; }

    // Whether this kind of control can hold the focus at all.
    virtual bool focusable() const { return false; }
    // SetFocus: loads the form, moves the focus here (the old control's LostFocus runs).
    void setFocus();
    bool hasFocus() const;

    // Runs when the focus moves from this control to another control of the program.
    std::function<void()> onLostFocus;

    // The user moves the focus here (by mouse or keyboard).
    void userFocus();

    // Design state: taken once the form's constructor has declared everything,
    // restored when the form unloads.
    virtual void saveDesign() { design_ = state_; }
    virtual void restoreDesign() { state_ = design_; }
    // Controls whose font was not set take the form's design font.
    void applyFormFont();

  protected:
    void touch() const;  // loads the form when it is not loaded
    void notify(Property property, int index = -1) const;
    bool designing() const;
    // Runs a handler as one user event.
    static void fireAsUserEvent(const std::function<void()>& handler);

  private:
    struct State {
        Twips left = 0, top = 0, width = 0, height = 0;
        bool visible = true;
        bool enabled = true;
        Font font;
        Color foreColor = colors::WindowText;
        Color backColor = colors::WindowBackground;
        MousePointer mousePointer = MousePointer::Default;
        int tabIndex = 0;
        bool tabStop = true;
    };

    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    int containerPage_ = -1;
    bool fontSet_ = false;
    State state_;
    State design_;
};

// Calls an event handler if one is set.
inline void fire(const std::function<void()>& handler) {
    if (handler) handler();
}

// A control with properties of its own kind, kept in one State that goes back
// to its design values when the form unloads.
template <class State, class Base = Control>
class StatefulControl : public Base {
  public:
    using Base::Base;
    void saveDesign() override {
        Base::saveDesign();
        designState_ = s_;
    }
    void restoreDesign() override {
        Base::restoreDesign();
        s_ = designState_;
    }

  protected:
    State s_{};

  private:
    State designState_{};
};

// A control that shows a caption: labels, buttons, check boxes, options, frames, menus.
class CaptionedControl : public Control {
  public:
    using Control::Control;
    const std::string& caption() const;
    void setCaption(std::string value);
    void saveDesign() override;
    void restoreDesign() override;

  private:
    std::string caption_, designCaption_;
};

}  // namespace platform
