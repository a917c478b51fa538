#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace platform {

class Control;
class CommandButton;

// A window. Every form class has one global instance (see GlobalForm). The
// object lives for the whole run; loading builds its controls from their
// design state and unloading puts them back, while the form's own member
// variables keep their values.
class Form {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    // --- design (set in the constructor) ---
    FormKind kind() const { return kind_; }
    void setKind(FormKind value) { kind_ = value; }
    BorderStyle borderStyle() const { return border_; }
    void setBorderStyle(BorderStyle value) { border_ = value; }
    bool minButton() const { return minButton_; }
    bool maxButton() const { return maxButton_; }
    void setMinMaxButtons(bool min, bool max) { minButton_ = min, maxButton_ = max; }
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool value) { showInTaskbar_ = value; }
    Twips clientWidth() const { return clientWidth_; }
    Twips clientHeight() const { return clientHeight_; }
    void setClientSize(Twips width, Twips height) { clientWidth_ = width, clientHeight_ = height; }
    // Where the window opens; the system's choice when not set.
    const std::optional<std::pair<Twips, Twips>>& startPosition() const { return start_; }
    void setStartPosition(Twips left, Twips top) { start_ = std::make_pair(left, top); }
    Color backColor() const { return backColor_; }
    void setBackColor(Color value) { backColor_ = value; }
    // The font that controls declared afterwards start with.
    const Font& designFont() const { return designFont_; }
    void setDesignFont(const Font& value) { designFont_ = value; }

    // --- state ---
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return loaded_ && visible_; }
    bool designing() const { return designing_; }

    // Load (hidden) if not loaded: runs Form_Load.
    void load();
    // Loads if needed, shows, brings to the front.
    void show();
    void hide();
    // Runs Form_Unload (which may cancel), then the controls go back to design.
    // Unloading a form that is not loaded does nothing.
    void unload();
    // Loads if needed and makes this the active window.
    void setFocus();

    const std::string& caption() const;  // touching loads
    void setCaption(std::string value);
    MousePointer mousePointer() const;
    void setMousePointer(MousePointer value);
    const PicturePtr& picture() const;
    void setPicture(PicturePtr value);

    // The controls in declaration order, and in focus order.
    const std::vector<Control*>& controls() const { return controls_; }
    std::vector<Control*> tabOrder() const;
    Control* findControl(const std::string& name, int index = -1) const;
    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;

    // --- event handlers of the form ---
    virtual void Form_Load() {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}

    // --- what the user does ---
    // The title bar's close box; unloads unless a form decides otherwise.
    virtual void userClose();
    // Enter: a focused button is pressed, a multi-line text box that is not
    // locked takes it as a new line (returns false: the front end keeps the
    // key), else the default button.
    bool userPressEnter();
    // Esc presses the cancel button; false when the form has none.
    bool userPressEscape();
    // The user made this window the active one.
    void userActivate();

    // Called once the constructor has declared everything.
    void finishDesign();
    void registerControl(Control* control);

    // The control that last had the focus on this form (the model keeps it).
    Control* lastFocused() const { return lastFocused_; }
    void rememberFocus(Control* control) { lastFocused_ = control; }

  protected:
    void touch() const;

  private:
    // Gives the focus back to the control that had it, or to the first in focus order.
    void focusRemembered(bool byCode);
    void notifyForm(FormProperty property);

    std::string name_;
    FormKind kind_ = FormKind::MdiChild;
    BorderStyle border_ = BorderStyle::Sizable;
    bool minButton_ = true, maxButton_ = true, showInTaskbar_ = true;
    Twips clientWidth_ = 4800, clientHeight_ = 3600;
    std::optional<std::pair<Twips, Twips>> start_;
    Color backColor_ = colors::ButtonFace;
    Font designFont_;

    bool designing_ = true;
    bool loaded_ = false;
    bool visible_ = false;
    std::string caption_, designCaption_;
    MousePointer mousePointer_ = MousePointer::Default;
    PicturePtr picture_, designPicture_;
    std::vector<Control*> controls_;
    Control* lastFocused_ = nullptr;
};

}  // namespace platform
