// Image controls: a picture, stretched or not; without one an invisible click area.
#include <QPointer>

#include "platform/forms/controls.h"
#include "qt/control_view_factory.h"
#include "qt/simple_widgets.h"

namespace qtfront {

using platform::Property;

namespace {

// Shows a platform::Image in an ImageWidget, flagged light through isLight(); a click reaches the
// model's userClick through fromUser.
class ImageView final : public ControlView {
  public:
    ImageView(FormView& form, platform::Image& image, QWidget* parent)
        : ControlView(form, image), image_(image), widget_(new ImageWidget(parent)) {
        widget_->onClick = [this] { fromUser([this] { image_.userClick(); }); };
    }

    QWidget* widget() const override { return widget_; }
    bool isLight() const override { return true; }

    void apply(Property property, int index) override {
        // Only Picture is handled here; every other property, including those this class does not
        // know, goes to ControlView::apply.
        if (property == Property::Picture)
            applyPicture();
        else
            ControlView::apply(property, index);
    }

  protected:
    // Applying everything comes down to the picture, which is read together with the stretch flag.
    void applyOwn() override { applyPicture(); }

  private:
    void applyPicture() {
        // widget_ is a QPointer, so it reads null once Qt has destroyed the widget, and the call
        // is skipped then.
        if (!widget_) return;
        // The stretch flag is read from the model at each call, so any Picture change or applyOwn
        // uses its current value.
        widget_->showPictureOf(image_, image_.stretch());
    }

    platform::Image& image_;
    QPointer<ImageWidget> widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeImageView(FormView& form, platform::Image& image,
                                           QWidget* parent) {
    return std::make_unique<ImageView>(form, image, parent);
}

}  // namespace qtfront
