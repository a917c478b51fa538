#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace platform {

struct TextBoxState {
    std::string text;
    bool multiLine = false;
    ScrollBars scrollBars = ScrollBars::None;
    Alignment alignment = Alignment::Left;
    bool locked = false;
    int selStart = 0;
    int selLength = 0;
};

class TextBox : public StatefulControl<TextBoxState> {
  public:
    TextBox(Form& form, std::string name, int index = -1);

    const std::string& text() const;
    // Fires Change when the text differs from the old one.
    void setText(std::string value);

    bool multiLine() const { return s_.multiLine; }
    void setMultiLine(bool value) { s_.multiLine = value; }
    ScrollBars scrollBars() const { return s_.scrollBars; }
    void setScrollBars(ScrollBars value) { s_.scrollBars = value; }
    Alignment alignment() const { return s_.alignment; }
    void setAlignment(Alignment value) { s_.alignment = value; }
    bool locked() const;
    void setLocked(bool value);

    // The caret position (0-based) and the selection length.
    int selStart() const;
    void setSelStart(int value);  // beyond the end puts the caret at the end; empties the selection
    int selLength() const;
    void setSelLength(int value);

    bool focusable() const override { return true; }

    std::function<void()> onChange;
    std::function<void()> onClick;

    // Typing: the whole new text as the user has left it; fires Change.
    void userEdit(std::string value);
    // The front end reports where the caret and selection are now.
    void userSelect(int start, int length);
    void userClick();
};

struct LabelState {
    Alignment alignment = Alignment::Left;
    bool border = false;
    bool transparent = false;
    bool wordWrap = true;
};

// Labels show their caption as it is: an "&" is no access key.
class Label : public StatefulControl<LabelState, CaptionedControl> {
  public:
    Label(Form& form, std::string name, int index = -1);

    Alignment alignment() const { return s_.alignment; }
    void setAlignment(Alignment value) { s_.alignment = value; }
    bool border() const { return s_.border; }
    void setBorder(bool value) { s_.border = value; }
    bool transparent() const { return s_.transparent; }
    void setTransparent(bool value) { s_.transparent = value; }
    bool wordWrap() const { return s_.wordWrap; }
    void setWordWrap(bool value) { s_.wordWrap = value; }

    std::function<void()> onClick;
    void userClick();
};

struct CommandButtonState {
    bool isDefault = false;
    bool isCancel = false;
};

class CommandButton : public StatefulControl<CommandButtonState, CaptionedControl> {
  public:
    CommandButton(Form& form, std::string name, int index = -1);

    // Enter presses the default button, Esc the cancel button of the form.
    bool isDefault() const { return s_.isDefault; }
    void setDefault(bool value) { s_.isDefault = value; }
    bool isCancel() const { return s_.isCancel; }
    void setCancel(bool value) { s_.isCancel = value; }

    bool focusable() const override { return true; }

    std::function<void()> onClick;
    void userClick();
};

class CheckBox : public StatefulControl<int, CaptionedControl> {
  public:
    CheckBox(Form& form, std::string name, int index = -1);

    int value() const;         // 0 unchecked, 1 checked, 2 grey
    void setValue(int value);  // fires Click when it changes; error 380 outside 0..2

    bool focusable() const override { return true; }

    std::function<void()> onClick;
    // A click by the user: grey and checked become unchecked, unchecked becomes checked.
    void userClick();
};

// Option buttons with the same container form one group: turning one on turns
// the others off.
class OptionButton : public StatefulControl<bool, CaptionedControl> {
  public:
    OptionButton(Form& form, std::string name, int index = -1);

    bool value() const;
    // True turns the group's other options off and fires Click.
    void setValue(bool value);
    // The options of its group, this one included, in focus order: those that
    // share its container (the form, a frame, a picture box or a tab page).
    std::vector<OptionButton*> group() const;

    bool focusable() const override { return true; }

    std::function<void()> onClick;
    void userClick();

  private:
    void setValueSilently(bool value);
};

class Frame : public CaptionedControl {
  public:
    Frame(Form& form, std::string name, int index = -1);
};

struct PictureState {
    PicturePtr picture;
    LazyPicturePtr lazyPicture;  // when set, the picture is the one it draws
    bool border = true;
    bool stretch = false;
};

// What picture boxes and images share: a picture, given drawn or to be drawn
// when first needed.
class PictureControl : public StatefulControl<PictureState> {
  public:
    using StatefulControl::StatefulControl;
    // Draws a picture given to be drawn later.
    const PicturePtr& picture() const;
    void setPicture(PicturePtr value);
    void setLazyPicture(LazyPicturePtr value);
    // Whether a picture is given, drawn or to be drawn; draws nothing.
    bool hasPicture() const;
    // For the front end, which draws it when it first shows it: the picture
    // given to be drawn later while it is not drawn yet, else null.
    LazyPicturePtr undrawnPicture() const;
};

// A container that shows a picture at its top left corner. Like a button, it
// takes the focus by a click or in its place in the focus order.
class PictureBox : public PictureControl {
  public:
    PictureBox(Form& form, std::string name, int index = -1);
    bool focusable() const override { return true; }
    bool border() const { return s_.border; }
    void setBorder(bool value) { s_.border = value; }
    // The most of a picture the box can show: its size in whole pixels.
    PictureArea shownArea() const;
};

// A picture, or without one an invisible area that takes clicks.
class Image : public PictureControl {
  public:
    Image(Form& form, std::string name, int index = -1);
    bool stretch() const { return s_.stretch; }
    void setStretch(bool value) { s_.stretch = value; }

    std::function<void()> onClick;
    void userClick();
};

struct TabControlState {
    std::vector<std::string> captions;
    int tabsPerRow = 0;
    int tab = 0;
};

// A tab control whose pages are containers. Children of a page are placed
// relative to the tab control's own top left corner.
class TabControl : public StatefulControl<TabControlState> {
  public:
    TabControl(Form& form, std::string name, int index = -1);

    int tabCount() const { return static_cast<int>(s_.captions.size()); }
    void setTabCount(int count);
    const std::string& tabCaption(int page) const;
    void setTabCaption(int page, std::string caption);
    int tabsPerRow() const { return s_.tabsPerRow; }
    void setTabsPerRow(int value) { s_.tabsPerRow = value; }

    int tab() const;  // the page in front
    void setTab(int page);

    bool focusable() const override { return true; }

    // The user brings a page to the front.
    void userSelectTab(int page);
};

// A menu entry. Entries without a parent stand in the menu bar.
class Menu : public CaptionedControl {
  public:
    Menu(Form& form, std::string name, int index = -1);

    Menu* parentMenu() const { return parent_; }
    void setParentMenu(Menu* parent) { parent_ = parent; }

    std::function<void()> onClick;
    void userClick();

  private:
    Menu* parent_ = nullptr;
};

}  // namespace platform
