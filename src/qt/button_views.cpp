// Command buttons, check boxes and option buttons. Check and option buttons
// never change on their own: a click asks the model, and the widget then shows
// what the model holds.
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/forms/controls.h"
#include "qt/appearance.h"
#include "qt/control_view_factory.h"
#include "qt/form_view.h"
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
        if (property == Property::Font || property == Property::Geometry) fitCaption();
    }

  protected:
    QPalette::ColorRole backRole() const override { return QPalette::Button; }
    QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }
    void applyOwn() override { applyCaption(); }

  private:
    void applyCaption() { fitCaption(); }

    // Our fonts run wider than the ones the windows were laid out with. A
    // caption that does not fit its button goes onto two lines where the
    // button is tall enough, and else takes a smaller font, rather than being cut.
    void fitCaption() {
        if (!widget_) return;
        const QString caption = toQString(button_.caption());
        const QSize room = widget_->size() - QSize(10, 6);
        QStringList candidates{caption};
        const int middle = caption.size() / 2;
        int space = -1;
        for (int at = 0; at < caption.size(); ++at)
            if (caption[at] == ' ' &&
                (space < 0 || std::abs(at - middle) < std::abs(space - middle)))
                space = at;
        if (space > 0) candidates << caption.left(space) + '\n' + caption.mid(space + 1);

        QFont font = toQFont(button_.font());
        for (; font.pointSizeF() >= 6; font.setPointSizeF(font.pointSizeF() - 0.5))
            for (const QString& text : candidates)
                if (fits(text, font, room)) {
                    widget_->setFont(font);
                    widget_->setText(text);
                    return;
                }
        widget_->setFont(font);
        widget_->setText(caption);
    }

    static bool fits(const QString& text, const QFont& font, QSize room) {
        QString shown = text;
        shown.replace("&&", "\x01").remove('&').replace("\x01", "&");
        const QFontMetrics metrics(font);
        const QStringList lines = shown.split('\n');
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > room.width()) return false;
        return lines.size() * metrics.lineSpacing() <= room.height() || lines.size() == 1;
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
// toggling the widget. An option button hands the arrow keys to its group.
template <class Base>
class ModelButton : public Base {
  public:
    using Base::Base;
    std::function<void()> onUserToggle;
    std::function<void(bool forward)> onArrow;

  protected:
    void nextCheckState() override {
        if (onUserToggle) onUserToggle();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool arrow =
            key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (!arrow || !onArrow) return Base::keyPressEvent(event);
        onArrow(key == Qt::Key_Down || key == Qt::Key_Right);
    }
    // The whole control takes the click, not only its box and caption.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// What the widget shows of its model control.
void showValue(QCheckBox& widget, const platform::CheckBox& box) {
    static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    const int value = box.value();
    const Qt::CheckState state = kStates[value >= 0 && value <= 2 ? value : 0];
    if (widget.checkState() != state) widget.setCheckState(state);
}

void showValue(QRadioButton& widget, const platform::OptionButton& option) {
    if (widget.isChecked() != option.value()) widget.setChecked(option.value());
}

// An option the keyboard can reach: shown and enabled.
bool reachable(const platform::OptionButton& option) {
    return option.visible() && option.enabled();
}

// The one Tab stop of an option group: its checked option, or its first when
// none is checked; the others take the focus by a click or an arrow key.
void placeGroupStop(const FormView& form, const platform::OptionButton& member) {
    const std::vector<platform::OptionButton*> group = member.group();
    const platform::OptionButton* stop = nullptr;
    for (const platform::OptionButton* option : group)
        if (reachable(*option) && (option->value() || stop == nullptr)) {
            stop = option;
            if (option->value()) break;
        }
    for (const platform::OptionButton* option : group) {
        const ControlView* view = form.viewOf(*option);
        QWidget* widget = view ? view->focusWidget() : nullptr;
        if (widget == nullptr) continue;
        const bool tabStop = option == stop && option->tabStop();
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// A check box or an option button: the click goes to the model, and the widget
// then shows the model's value. The options of a group are one Tab stop, and
// the arrow keys choose among them as a click does.
template <class Widget, class Model>
class ToggleButtonView final : public ControlView {
    static constexpr bool kOption = std::is_same_v<Model, platform::OptionButton>;

  public:
    ToggleButtonView(FormView& form, Model& model, QWidget* parent)
        : ControlView(form, model), model_(model), widget_(new ModelButton<Widget>(parent)) {
        if constexpr (kOption) {
            widget_->setAutoExclusive(false);
            widget_->onArrow = [this](bool forward) { chooseBeside(forward); };
        } else {
            widget_->setTristate(true);
        }
        widget_->onUserToggle = [this] {
            fromUser([this] { model_.userClick(); }, [this] { applyValue(); });
        };
    }

    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_; }

    void apply(Property property, int index) override {
        if (property == Property::Caption)
            widget_->setText(toQString(model_.caption()));
        else if (property == Property::Value)
            applyValue();
        else
            ControlView::apply(property, index);
        if (kOption && (property == Property::Visible || property == Property::Enabled))
            placeStop();
    }

  protected:
    bool paintsBackground() const override { return true; }
    void applyOwn() override {
        widget_->setText(toQString(model_.caption()));
        applyValue();
    }

  private:
    void applyValue() {
        if (!widget_) return;
        {
            const QSignalBlocker blocker(widget_);
            showValue(*widget_, model_);
        }
        placeStop();
    }

    void placeStop() {
        if constexpr (kOption)
            if (widget_ && !detached()) placeGroupStop(formView(), model_);
    }

    // The arrow keys move to the next or previous option of the group, round
    // the end, and choose it: the focus goes first, as with a click.
    void chooseBeside(bool forward) {
        if constexpr (kOption) {
            if (detached()) return;
            std::vector<platform::OptionButton*> group = model_.group();
            std::erase_if(group, [this](const platform::OptionButton* option) {
                return option != &model_ && !reachable(*option);
            });
            const auto at = std::find(group.begin(), group.end(), &model_);
            if (group.size() < 2 || at == group.end()) return;
            const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(group.size());
            const std::ptrdiff_t next = ((at - group.begin()) + (forward ? 1 : count - 1)) % count;
            platform::OptionButton& chosen = *group[static_cast<std::size_t>(next)];
            const ControlView* view = formView().viewOf(chosen);
            if (QWidget* target = view ? view->focusWidget() : nullptr)
                target->setFocus(Qt::TabFocusReason);
            fromUser([&chosen] { chosen.userClick(); });
        }
    }

    Model& model_;
    QPointer<ModelButton<Widget>> widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeCommandButtonView(FormView& form, platform::CommandButton& button,
                                                   QWidget* parent) {
    return std::make_unique<CommandButtonView>(form, button, parent);
}

std::unique_ptr<ControlView> makeCheckBoxView(FormView& form, platform::CheckBox& box,
                                              QWidget* parent) {
    return std::make_unique<ToggleButtonView<QCheckBox, platform::CheckBox>>(form, box, parent);
}

std::unique_ptr<ControlView> makeOptionButtonView(FormView& form, platform::OptionButton& option,
                                                  QWidget* parent) {
    return std::make_unique<ToggleButtonView<QRadioButton, platform::OptionButton>>(form, option,
                                                                                    parent);
}

}  // namespace qtfront
