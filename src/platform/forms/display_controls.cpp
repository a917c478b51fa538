// Labels, frames, pictures, images, the tab control and menu entries.
#include <algorithm>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/runtime_error.h"

namespace platform {

Label::Label(Form& form, std::string name, int index)
    : StatefulControl(form, ControlKind::Label, std::move(name), index) {
    // Labels take the button-face colours and are left out of the focus order that the Tab key
    // follows.
    setBackColor(colors::ButtonFace);
    setForeColor(colors::ButtonText);
    setTabStop(false);
}

void Label::userClick() {
    fireAsUserEvent(onClick);
}

Frame::Frame(Form& form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Frame, std::move(name), index) {
    setBackColor(colors::ButtonFace);
    setForeColor(colors::ButtonText);
    setTabStop(false);
}

const PicturePtr& PictureControl::picture() const {
    touch();
    // When a lazy picture is set it takes precedence over s_.picture; each setter clears the other
    // source, so at most one of the two is set.
    return s_.lazyPicture ? s_.lazyPicture->picture() : s_.picture;
}

void PictureControl::setPicture(PicturePtr value) {
    touch();
    s_.picture = std::move(value);
    s_.lazyPicture.reset();
    notify(Property::Picture);
}

void PictureControl::setLazyPicture(LazyPicturePtr value) {
    touch();
    // Clearing the plain picture keeps the two sources exclusive, so picture() and hasPicture()
    // consult only the lazy one.
    s_.picture.reset();
    s_.lazyPicture = std::move(value);
    notify(Property::Picture);
}

bool PictureControl::hasPicture() const {
    touch();
    if (!s_.lazyPicture) return s_.picture != nullptr;
    // One still to be drawn counts as given.
    return !s_.lazyPicture->drawn() || s_.lazyPicture->picture() != nullptr;
}

LazyPicturePtr PictureControl::undrawnPicture() const {
    // Gives the lazy picture only while it has not been drawn; a drawn one, a plain picture or no
    // picture gives nullptr.
    return s_.lazyPicture && !s_.lazyPicture->drawn() ? s_.lazyPicture : nullptr;
}

PictureBox::PictureBox(Form& form, std::string name, int index)
    : PictureControl(form, ControlKind::PictureBox, std::move(name), index) {
    setBackColor(colors::ButtonFace);
}

PictureArea PictureBox::shownArea() const {
    const auto pixels = [](Twips twips) {
        // A negative size counts as zero, and std::ceil rounds the quotient up to a whole number
        // of pixels.
        return static_cast<int>(std::ceil(std::max(twips, Twips{0}) / kTwipsPerPixel));
    };
    return {pixels(width()), pixels(height())};
}

Image::Image(Form& form, std::string name, int index)
    : PictureControl(form, ControlKind::Image, std::move(name), index) {
    // Images start without a border and are left out of the focus order.
    s_.border = false;
    setTabStop(false);
}

void Image::userClick() {
    fireAsUserEvent(onClick);
}

TabControl::TabControl(Form& form, std::string name, int index)
    : StatefulControl(form, ControlKind::TabControl, std::move(name), index) {
    setBackColor(colors::ButtonFace);
    setForeColor(colors::ButtonText);
}

void TabControl::setTabCount(int count) {
    // A negative count gives zero pages; shrinking drops the captions of the pages cut off.
    s_.captions.resize(count > 0 ? count : 0);
}

const std::string& TabControl::tabCaption(int page) const {
    touch();
    // Page indices run from 0 to tabCount() - 1; outside that range the error is raised before the
    // vector is read.
    if (page < 0 || page >= tabCount()) raiseError(err::InvalidPropertyArrayIndex);
    return s_.captions[page];
}

void TabControl::setTabCaption(int page, std::string caption) {
    touch();
    if (page < 0 || page >= tabCount()) raiseError(err::InvalidPropertyArrayIndex);
    s_.captions[page] = std::move(caption);
    notify(Property::Caption, page);
}

int TabControl::tab() const {
    touch();
    return s_.tab;
}

void TabControl::setTab(int page) {
    touch();
    // An out-of-range page raises InvalidPropertyValue rather than the array-index error of the
    // caption accessors; choosing the page already shown sends no notification.
    if (page < 0 || page >= tabCount()) raiseError(err::InvalidPropertyValue);
    if (page == s_.tab) return;
    s_.tab = page;
    notify(Property::Tab);
}

void TabControl::userSelectTab(int page) {
    // Runs the change as a user event, like the other user* methods; an invalid page still raises
    // the error from setTab.
    Application::get().runUserEvent([this, page] { setTab(page); });
}

Menu::Menu(Form& form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Menu, std::move(name), index) {
    setTabStop(false);
}

void Menu::userClick() {
    fireAsUserEvent(onClick);
}

}  // namespace platform
