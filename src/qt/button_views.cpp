// Command buttons, check boxes and option buttons. Check and option buttons
// never change on their own: a click asks the model, and the widget then shows
// what the model holds.
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <functional>

#include "platform/forms/controls.h"
#include "qt/control_view_factory.h"
#include "qt/text_conversion.h"

namespace qtfront {

using platform::Property;

namespace {

class CommandButtonView final : public ControlView {
  public:
    CommandButtonView(FormView& form, platform::CommandButton& button, QWidget* parent)
        : ControlView(form, button), button_(button), widget_(new QPushButton(parent)) {
        widget_->setAutoDefault(false);
        QObject::connect(widget_, &QPushButton::clicked, widget_, [this] { userClicked(); });
    }

    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_; }

    void apply(Property property, int index) override {
        if (property == Property::Caption)
            applyCaption();
        else
            ControlView::apply(property, index);
    }

  protected:
    QPalette::ColorRole backRole() const override { return QPalette::Button; }
    QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }
    void applyOwn() override { applyCaption(); }

  private:
    void applyCaption() {
        if (widget_) widget_->setText(toQString(button_.caption()));
    }

    // An access key clicks without moving Qt's focus; the button takes the focus
    // first, as a mouse click would, so the old control's LostFocus runs before.
    void userClicked() {
        if (detached()) return;
        if (!widget_->hasFocus() && widget_->focusPolicy() != Qt::NoFocus)
            widget_->setFocus(Qt::ShortcutFocusReason);
        fromUser([this] { button_.userClick(); });
    }

    platform::CommandButton& button_;
    QPointer<QPushButton> widget_;
};

// A check box or option button whose click goes to the model instead of
// toggling the widget.
template <class Base>
class ModelButton : public Base {
  public:
    using Base::Base;
    std::function<void()> onUserToggle;

  protected:
    void nextCheckState() override {
        if (onUserToggle) onUserToggle();
    }
    // The whole control takes the click, not only its box and caption.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

class CheckBoxView final : public ControlView {
  public:
    CheckBoxView(FormView& form, platform::CheckBox& box, QWidget* parent)
        : ControlView(form, box), box_(box), widget_(new ModelButton<QCheckBox>(parent)) {
        widget_->setTristate(true);
        widget_->onUserToggle = [this] {
            fromUser([this] { box_.userClick(); }, [this] { applyValue(); });
        };
    }

    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_; }

    void apply(Property property, int index) override {
        if (property == Property::Caption)
            widget_->setText(toQString(box_.caption()));
        else if (property == Property::Value)
            applyValue();
        else
            ControlView::apply(property, index);
    }

  protected:
    bool paintsBackground() const override { return true; }
    void applyOwn() override {
        widget_->setText(toQString(box_.caption()));
        applyValue();
    }

  private:
    void applyValue() {
        if (!widget_) return;
        static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked,
                                                     Qt::PartiallyChecked};
        const int value = box_.value();
        const Qt::CheckState state = kStates[value >= 0 && value <= 2 ? value : 0];
        if (widget_->checkState() == state) return;
        const QSignalBlocker blocker(widget_);
        widget_->setCheckState(state);
    }

    platform::CheckBox& box_;
    QPointer<ModelButton<QCheckBox>> widget_;
};

class OptionButtonView final : public ControlView {
  public:
    OptionButtonView(FormView& form, platform::OptionButton& option, QWidget* parent)
        : ControlView(form, option),
          option_(option),
          widget_(new ModelButton<QRadioButton>(parent)) {
        widget_->setAutoExclusive(false);
        widget_->onUserToggle = [this] {
            fromUser([this] { option_.userClick(); }, [this] { applyValue(); });
        };
    }

    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_; }

    void apply(Property property, int index) override {
        if (property == Property::Caption)
            widget_->setText(toQString(option_.caption()));
        else if (property == Property::Value)
            applyValue();
        else
            ControlView::apply(property, index);
    }

  protected:
    bool paintsBackground() const override { return true; }
    void applyOwn() override {
        widget_->setText(toQString(option_.caption()));
        applyValue();
    }

  private:
    void applyValue() {
        if (!widget_) return;
        const bool value = option_.value();
        if (widget_->isChecked() == value) return;
        const QSignalBlocker blocker(widget_);
        widget_->setChecked(value);
    }

    platform::OptionButton& option_;
    QPointer<ModelButton<QRadioButton>> widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeCommandButtonView(FormView& form, platform::CommandButton& button,
                                                   QWidget* parent) {
    return std::make_unique<CommandButtonView>(form, button, parent);
}

std::unique_ptr<ControlView> makeCheckBoxView(FormView& form, platform::CheckBox& box,
                                              QWidget* parent) {
    return std::make_unique<CheckBoxView>(form, box, parent);
}

std::unique_ptr<ControlView> makeOptionButtonView(FormView& form, platform::OptionButton& option,
                                                  QWidget* parent) {
    return std::make_unique<OptionButtonView>(form, option, parent);
}

}  // namespace qtfront
