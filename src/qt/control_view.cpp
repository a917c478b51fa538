/*
 * Base of each control's view: applyAll brings a new widget in line with the model through the
 * common properties, the focus policy and then the subclass's applyOwn, while apply handles single
 * changes. Showing or hiding a widget whose painting is disabled is recorded as a bit in held_,
 * and catchUp later replays it through apply. fromUser runs the user's action only while the form
 * is attached.
 */
#include "qt/control_view.h"

#include <QAbstractScrollArea>
#include <QWidget>
#include <utility>

#include "qt/appearance.h"
#include "qt/form_view.h"
#include "qt/simple_widgets.h"

namespace qtfront {

using platform::Property;

ControlView::ControlView(FormView& form, platform::Control& control)
    : form_(form), control_(control) {}

ControlView::~ControlView() = default;

void ControlView::fromUser(const std::function<void()>& action,
                           const std::function<void()>& reflect) const {
    // The form is checked again after action, since the action can unload it, and reflect must
    // then leave the widgets alone.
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
    // A control with a focus widget is a Tab stop only when the model says so, and otherwise takes
    // focus by a click; one without a focus widget takes no focus at all.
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
            if (heldBack())
                hold(property);
            else
                w->setVisible(control_.visible());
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
    // catchingUp_ makes this false while catchUp runs, so the properties it replays are applied
    // instead of held again.
    return !catchingUp_ && w != nullptr && !w->updatesEnabled();
}

namespace {

std::uint32_t bitOf(Property property) {
    // Each property's enum value is its bit, so only values below 32 can be held; catchUp scans
    // exactly bits 0 to 31.
    return std::uint32_t{1} << static_cast<int>(property);
}

}  // namespace

void ControlView::hold(Property property) {
    held_ |= bitOf(property);
}

// In the order of the properties: a text before its selection.
void ControlView::catchUp() {
    if (held_ == 0 || !alive()) return;
    // held_ is cleared before replaying, and catchingUp_ is saved and restored so a nested catchUp
    // leaves the outer one's flag in place.
    const std::uint32_t held = std::exchange(held_, 0);
    const bool outer = std::exchange(catchingUp_, true);
    for (int bit = 0; bit < 32; ++bit) {
        const auto property = static_cast<Property>(bit);
        if (held & bitOf(property)) apply(property, -1);
    }
    catchingUp_ = outer;
}

void ControlView::catchUpBeforeInput(QWidget* watched) {
    auto* watch = new InputWatch(watched);
    watch->beforeInput = [this] {
        if (!detached()) catchUp();
    };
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
    // Background filling is only ever switched on here, never off.
    if (paintsBackground()) w->setAutoFillBackground(true);
}

}  // namespace qtfront
