#include "qt/control_view.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include "qt/appearance.h"
#include "qt/form_view.h"

namespace qtfront {

using platform::Property;

ControlView::ControlView(FormView& form, platform::Control& control)
    : form_(form), control_(control) {}

ControlView::~ControlView() = default;

void ControlView::fromUser(const std::function<void()>& action,
                           const std::function<void()>& reflect) const {
    if (form_.detached()) return;
    action();
    if (reflect && !form_.detached()) reflect();
}

bool ControlView::detached() const {
    return form_.detached();
}

void ControlView::applyAll() {
    for (Property property : {Property::Geometry, Property::Font, Property::Colors,
                              Property::MousePointer, Property::Enabled, Property::Visible})
        apply(property, -1);
    if (QWidget* focus = focusWidget())
        focus->setFocusPolicy(control_.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    else if (QWidget* w = widget())
        w->setFocusPolicy(Qt::NoFocus);
    applyOwn();
}

void ControlView::apply(Property property, int /*index*/) {
    QWidget* w = widget();
    if (w == nullptr) return;
    switch (property) {
        case Property::Geometry: {
            applyGeometry();
            break;
        }
        case Property::Visible:
            visibilityHeld_ = heldBack();
            if (!visibilityHeld_) w->setVisible(control_.visible());
            break;
        case Property::Enabled:
            w->setEnabled(control_.enabled());
            break;
        case Property::Font:
            w->setFont(toQFont(control_.font()));
            break;
        case Property::Colors:
            applyColors();
            break;
        case Property::MousePointer: {
            // A scroll area shows the cursor of its viewport over the text.
            auto* area = qobject_cast<QAbstractScrollArea*>(w);
            QWidget* cursorWidgets[] = {w, area ? area->viewport() : nullptr};
            const auto shape = toCursorShape(control_.mousePointer());
            for (QWidget* target : cursorWidgets) {
                if (target == nullptr) continue;
                if (shape)
                    target->setCursor(*shape);
                else
                    target->unsetCursor();
            }
            break;
        }
        default:
            break;
    }
}

bool ControlView::heldBack() const {
    QWidget* w = widget();
    return w != nullptr && !w->updatesEnabled();
}

void ControlView::catchUp() {
    if (visibilityHeld_) apply(Property::Visible, -1);
}

void ControlView::applyGeometry() {
    QRect rect = toPixelRect(control_.left(), control_.top(), control_.width(), control_.height());
    if (platform::Control* container = control_.container())
        if (ControlView* parent = form_.viewOf(*container)) rect.translate(parent->childOffset());
    widget()->setGeometry(rect);
}

void ControlView::applyColors() {
    QWidget* w = widget();
    QPalette palette = w->palette();
    setPaletteColor(palette, backRole(), control_.backColor());
    setPaletteColor(palette, foreRole(), control_.foreColor());
    w->setPalette(palette);
    if (paintsBackground()) w->setAutoFillBackground(true);
}

}  // namespace qtfront
