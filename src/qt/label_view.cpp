// Labels: plain text (an "&" shows as it is), no focus, a click reaches the model.
#include <QPointer>

#include "platform/forms/controls.h"
#include "qt/control_view_factory.h"
#include "qt/simple_widgets.h"
#include "qt/text_conversion.h"

namespace qtfront {

using platform::Alignment;
using platform::Property;

namespace {

// Shows a platform::Label as a ClickLabel set to plain text, so a caption with markup or an
// ampersand appears exactly as typed.
class LabelView final : public ControlView {
  public:
    LabelView(FormView& form, platform::Label& label, QWidget* parent)
        : ControlView(form, label), label_(label), widget_(new ClickLabel(parent)) {
        widget_->setTextFormat(Qt::PlainText);
        widget_->onClick = [this] { fromUser([this] { label_.userClick(); }); };
    }

    QWidget* widget() const override { return widget_; }
    bool isLight() const override { return true; }

    void apply(Property property, int index) override {
        // While heldBack() is true, a caption change is only recorded with hold(); the text on
        // screen stays as it was.
        if (property == Property::Caption && heldBack())
            hold(property);
        else if (property == Property::Caption)
            applyCaption();
        else
            ControlView::apply(property, index);
    }

  protected:
    // A transparent label asks for no background of its own, so its parent shows through.
    bool paintsBackground() const override { return !label_.transparent(); }

    void applyOwn() override {
        // The text always sits at the top; only the horizontal part follows the model, e.g.
        // Alignment::Right gives AlignTop | AlignRight.
        Qt::Alignment alignment = Qt::AlignTop;
        switch (label_.alignment()) {
            case Alignment::Left:
                alignment |= Qt::AlignLeft;
                break;
            case Alignment::Right:
                alignment |= Qt::AlignRight;
                break;
            case Alignment::Center:
                alignment |= Qt::AlignHCenter;
                break;
        }
        widget_->setAlignment(alignment);
        widget_->setWordWrap(label_.wordWrap());
        // Only a label with a border gets a frame style set here; without one the widget's frame
        // is left as it is.
        if (label_.border()) widget_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        applyCaption();
    }

  private:
    void applyCaption() {
        // The caption passes through shownPart and toDisplayText first; comparing before setText
        // means an unchanged caption makes no call on the widget.
        const QString caption = toDisplayText(shownPart(label_.caption()));
        if (widget_ && widget_->text() != caption) widget_->setText(caption);
    }

    platform::Label& label_;
    QPointer<ClickLabel> widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeLabelView(FormView& form, platform::Label& label,
                                           QWidget* parent) {
    return std::make_unique<LabelView>(form, label, parent);
}

}  // namespace qtfront
