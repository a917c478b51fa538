/*
 * Builds and maintains the Qt window of one platform::Form and the widgets of its controls. The
 * window's shape depends on the form kind: an MDI frame is a QMainWindow around a QMdiArea, a
 * top-level form is a QMainWindow around a PicturePanel canvas, and an MDI child is a canvas
 * placed in the frame's area. views_ owns one ControlView per control, and widgets_ maps both the
 * outer and the focus widget back to that view. The model then drives the view through show, hide,
 * activate and apply. An event filter turns closing, activation and Enter/Esc into calls on the
 * form until detached_ is set.
 */
#include "qt/form_view.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "platform/forms/controls.h"
#include "qt/appearance.h"
#include "qt/control_view.h"
#include "qt/control_view_factory.h"
#include "qt/menu_view.h"
#include "qt/simple_widgets.h"
#include "qt/text_conversion.h"

namespace qtfront {

using platform::BorderStyle;
using platform::Control;
using platform::ControlKind;
using platform::FormKind;

namespace {

// Only Sizable counts as resizable; None and every other style give a fixed border.
bool fixedBorder(BorderStyle border) {
    return border != BorderStyle::Sizable;
}

// A window of its own with a fixed border: the window system may neither
// resize nor maximise it. The MDI frame stays sizable whatever its border.
bool isFixedSizeWindow(const platform::Form& form) {
    return form.kind() != FormKind::MdiFrame && fixedBorder(form.borderStyle());
}

// CustomizeWindowHint limits the title bar to the hints listed. For example, minButton on and
// maxButton off gives a title, a system menu, a close button and a minimise button.
Qt::WindowFlags titleBarFlags(const platform::Form& form) {
    // A window without a border has no title bar either.
    if (form.borderStyle() == BorderStyle::None) return Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// An image without a picture serves as a click area.
bool isPicturelessImage(const Control& control) {
    return control.kind() == ControlKind::Image &&
           !static_cast<const platform::Image&>(control).hasPicture();
}

bool hasMenus(const platform::Form& form) {
    for (const Control* control : form.controls())
        if (control->kind() == ControlKind::Menu) return true;
    return false;
}

// A control on a tab page that is not in front, or inside such a control.
bool onPageBehind(const Control& control) {
    // The loop walks up the chain of containers and stops at the first tab control showing another
    // page. For example, a button in a frame that lies on page 2 gives true when the tab control
    // shows page 0.
    for (const Control* inner = &control; inner->container() != nullptr;
         inner = inner->container()) {
        const Control& container = *inner->container();
        if (container.kind() == ControlKind::TabControl &&
            static_cast<const platform::TabControl&>(container).tab() != inner->containerPage())
            return true;
    }
    return false;
}

// Only these three kinds are raised in the last pass of stackControls.
bool isPressable(const Control& control) {
    switch (control.kind()) {
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            return true;
        default:
            return false;
    }
}

}  // namespace

// buildWindow must run first: ensureView builds nothing without canvas_, and the caption, picture
// and pointer go onto the windows built there.
FormView::FormView(platform::Form& form, FormViewHooks hooks)
    : form_(form), hooks_(std::move(hooks)) {
    buildWindow();
    buildControls();
    applyCaption();
    applyPicture();
    applyMousePointer();
}

FormView::~FormView() {
    detached_ = true;  // widgets dying now report nothing to the model
    if (waitCursor_) QApplication::restoreOverrideCursor();
    // Only the outermost window is deleted; the canvas and the control widgets are its children
    // and go with it.
    if (mainWindow_)
        delete mainWindow_;
    else if (subWindow_)
        delete subWindow_;
    else if (canvas_)
        delete canvas_;
}

// Unlike the destructor, this keeps the widgets. Clearing waitCursor_ stops the destructor from
// restoring the cursor a second time.
void FormView::detach() {
    detached_ = true;
    if (waitCursor_) QApplication::restoreOverrideCursor();
    waitCursor_ = false;
    if (QWidget* w = window()) w->hide();
}

void FormView::catchUp() {
    for (const auto& entry : views_) entry.second->catchUp();
}

ControlView* FormView::viewOf(const Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second.get();
}

ControlView* FormView::viewOfWidget(const QWidget* widget) const {
    auto it = widgets_.find(widget);
    return it == widgets_.end() ? nullptr : it->second;
}

// The precedence is main window, then sub-window, then canvas; an MDI child that has no area is
// its own bare canvas.
QWidget* FormView::window() const {
    if (mainWindow_) return mainWindow_;
    if (subWindow_) return subWindow_;
    return canvas_;
}

// --- building ---

void FormView::buildWindow() {
    switch (form_.kind()) {
        case FormKind::MdiFrame: {
            buildMainWindow();
            // The frame builds no canvas_, so ensureView builds nothing for it; only its menus get
            // views, through buildMenuBar.
            clientArea_ = new QMdiArea;
            // A child reaching beyond the client area stays in reach.
            clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            // A closing child gives the activation back to the one active before it.
            clientArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
            if (const auto color = toQColor(form_.backColor())) clientArea_->setBackground(*color);
            mainWindow_->setCentralWidget(clientArea_);
            break;
        }
        case FormKind::TopLevel:
            buildMainWindow();
            buildCanvas();
            mainWindow_->setCentralWidget(canvas_);
            canvas_->show();
            break;
        case FormKind::MdiChild:
            buildCanvas();
            // The hook may not yet give an area; show() tries the placement again.
            placeInArea();
            break;
    }
}

void FormView::buildMainWindow() {
    Qt::WindowFlags flags = Qt::Window;
    // The MDI frame keeps the window system's default title bar, whatever its min and max buttons
    // say.
    if (form_.kind() != FormKind::MdiFrame) flags |= titleBarFlags(form_);
    mainWindow_ = new QMainWindow(nullptr, flags);
    mainWindow_->installEventFilter(this);
    if (const auto& start = form_.startPosition())
        mainWindow_->move(toPixels(start->first), toPixels(start->second));
}

void FormView::buildCanvas() {
    canvas_ = new PicturePanel;
    const QSize client(toPixels(form_.clientWidth()), toPixels(form_.clientHeight()));
    // With a fixed border the canvas keeps the client size; with a sizable one that size is only
    // the start.
    if (fixedBorder(form_.borderStyle()))
        canvas_->setFixedSize(client);
    else
        canvas_->resize(client);
    QPalette palette = canvas_->palette();
    setPaletteColor(palette, QPalette::Window, form_.backColor());
    canvas_->setPalette(palette);
    // Without autoFillBackground the palette's Window colour would not be painted.
    canvas_->setAutoFillBackground(true);
    canvas_->setFocusPolicy(Qt::NoFocus);
}

void FormView::placeInArea() {
    // Returns at once when the form is already placed, when there is nothing to place, or when
    // there is no hook, so show() can call it again.
    if (subWindow_ || !canvas_ || !hooks_.mdiArea) return;
    QMdiArea* area = hooks_.mdiArea();
    if (area == nullptr) return;
    subWindow_ = new QMdiSubWindow(nullptr, Qt::SubWindow | titleBarFlags(form_));
    // The destructor deletes the sub-window itself; closing must not delete it.
    subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    subWindow_->setWidget(canvas_);
    canvas_->show();
    area->addSubWindow(subWindow_);
    subWindow_->hide();
    subWindow_->resize(subWindow_->sizeHint());
    // The fixed size is taken after the resize to the canvas-based size hint.
    if (fixedBorder(form_.borderStyle())) subWindow_->setFixedSize(subWindow_->size());
    if (const auto& start = form_.startPosition())
        subWindow_->move(toPixels(start->first), toPixels(start->second));
    // When the placement happens later, from show(), applyCaption has titled only the canvas; this
    // carries that title over.
    subWindow_->setWindowTitle(canvas_->windowTitle());
    subWindow_->installEventFilter(this);
}

// The widgets of controls on tab pages behind the one in front wait until
// their page comes to the front (or until something asks for them): a window
// shows sooner when it builds only what the user sees. The hidden pages'
// widgets would take neither the focus nor a click meanwhile.
void FormView::buildControls() {
    // While building_ is set, builtView and buildControlsInFront leave stacking and tab order to
    // the single pass after this loop.
    building_ = true;
    for (Control* control : form_.controls())
        if (!onPageBehind(*control)) ensureView(*control);
    building_ = false;
    if (mainWindow_ && hasMenus(form_)) {
        // Menu views go into views_ only; they get no entry in widgets_ and no event filter.
        for (auto& menu : buildMenuBar(*this, form_, mainWindow_->menuBar())) {
            const Control* control = &menu->control();
            views_[control] = std::move(menu);
        }
    }
    stackControls();
    chainTabOrder();
    if (mainWindow_) {
        // The window's height adds the menu bar to the client height: a client of 400×300 pixels
        // with a 22-pixel menu bar gives 400×322.
        const int menuHeight =
            mainWindow_->menuWidget() ? mainWindow_->menuWidget()->sizeHint().height() : 0;
        const QSize size(toPixels(form_.clientWidth()),
                         toPixels(form_.clientHeight()) + menuHeight);
        if (isFixedSizeWindow(form_))
            mainWindow_->setFixedSize(size);
        else
            mainWindow_->resize(size);
    }
}

ControlView* FormView::builtView(Control& control) {
    if (ControlView* existing = viewOf(control)) return existing;
    ControlView* view = ensureView(control);
    // A widget built late would otherwise keep its default stacking and stay out of the tab chain.
    if (view != nullptr && !building_) {
        stackControls();
        chainTabOrder();
    }
    return view;
}

void FormView::buildControlsInFront() {
    if (building_) return;
    bool built = false;
    for (Control* control : form_.controls())
        if (viewOf(*control) == nullptr && !onPageBehind(*control) && ensureView(*control))
            built = true;
    if (!built) return;
    stackControls();
    chainTabOrder();
}

ControlView* FormView::ensureView(Control& control) {
    if (ControlView* existing = viewOf(control)) return existing;
    // Menus come from buildMenuBar, and common dialogs have no widget in the client area.
    if (control.kind() == ControlKind::Menu || control.kind() == ControlKind::CommonDialog)
        return nullptr;
    if (!canvas_) return nullptr;  // an MDI frame holds no controls of its own here
    // parentFor may first build the container's own view, recursively.
    QWidget* parent = parentFor(control);
    std::unique_ptr<ControlView> created = createControlView(*this, control, parent);
    if (!created) return nullptr;
    ControlView* view = created.get();
    views_[&control] = std::move(created);
    // The focus widget alone gets the event filter, so Enter and Esc are seen where the keyboard
    // focus is.
    if (QWidget* w = view->widget()) widgets_[w] = view;
    if (QWidget* focus = view->focusWidget()) {
        widgets_[focus] = view;
        focus->installEventFilter(this);
    }
    view->applyAll();
    return view;
}

QWidget* FormView::parentFor(const Control& control) {
    // A container picks the parent per page; the canvas is used when the container has no view or
    // gives no parent.
    if (Control* container = control.container())
        if (ControlView* view = ensureView(*container))
            if (QWidget* parent = view->childParent(control.containerPage())) return parent;
    return canvas_;
}

// Later declared controls lie below earlier ones; windowed controls lie above
// the light ones (labels and images), and click areas (images without a
// picture) above the other light controls of their container. Buttons lie
// above the other windowed controls: a box beside one never hides it.
void FormView::stackControls() {
    std::vector<ControlView*> ordered;
    for (Control* control : form_.controls())
        if (ControlView* view = viewOf(*control); view && view->widget()) ordered.push_back(view);
    // Each pass raises from last to first, so the earliest control ends on top of its pass, and a
    // later pass lies above all earlier ones. For example, with label A, text box B and label C,
    // pass 1 leaves A above C, and pass 3 puts B above both.
    auto raiseWhere = [&](auto select) {
        for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
            if (select(**it)) (*it)->widget()->raise();
    };
    raiseWhere([](ControlView& v) { return v.isLight() && !isPicturelessImage(v.control()); });
    raiseWhere([](ControlView& v) { return isPicturelessImage(v.control()); });
    raiseWhere([](ControlView& v) { return !v.isLight(); });
    raiseWhere([](ControlView& v) { return isPressable(v.control()); });
}

void FormView::chainTabOrder() {
    QWidget* previous = nullptr;
    // Controls without a focus widget, such as labels or controls on hidden pages, are skipped,
    // and the chain runs on past them.
    for (Control* control : form_.tabOrder()) {
        ControlView* view = viewOf(*control);
        QWidget* focus = view ? view->focusWidget() : nullptr;
        if (focus == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, focus);
        previous = focus;
    }
}

// --- following the model ---

void FormView::show() {
    if (form_.kind() == FormKind::MdiChild) {
        placeInArea();
        if (subWindow_) {
            QWidget* frame = subWindow_->window();
            // A hidden frame is shown first, or the sub-window would not appear.
            if (frame != subWindow_ && !frame->isVisible()) frame->show();
            subWindow_->show();
            activate();
            return;
        }
        // No MDI frame to live in: the form gets a window of its own.
        if (canvas_ && !canvas_->isWindow()) return;
        // Shown as a window of its own, the canvas needs the filter, or its Close events would
        // never reach the form.
        if (canvas_ && !canvas_->isVisible()) canvas_->installEventFilter(this);
    }
    if (QWidget* w = window()) {
        w->show();
        activate();
    }
}

void FormView::hide() {
    if (QWidget* w = window()) w->hide();
}

void FormView::activate() {
    if (subWindow_) {
        subWindow_->raise();
        if (QMdiArea* area = subWindow_->mdiArea()) area->setActiveSubWindow(subWindow_);
        // Activates the top-level window that holds the MDI area.
        subWindow_->window()->activateWindow();
        return;
    }
    if (QWidget* w = window()) {
        w->raise();
        w->activateWindow();
    }
}

bool FormView::inFront() const {
    if (subWindow_) {
        // A sub-window counts as in front only when it is active in its area, on top of the
        // stacking order, and in the active window.
        QMdiArea* area = subWindow_->mdiArea();
        return area != nullptr && area->activeSubWindow() == subWindow_ &&
               area->subWindowList(QMdiArea::StackingOrder).last() == subWindow_ &&
               subWindow_->isActiveWindow();
    }
    const QWidget* w = window();
    return w != nullptr && w->isActiveWindow();
}

void FormView::apply(platform::FormProperty property) {
    switch (property) {
        case platform::FormProperty::Caption:
            applyCaption();
            break;
        case platform::FormProperty::MousePointer:
            applyMousePointer();
            break;
        case platform::FormProperty::Picture:
            applyPicture();
            break;
    }
}

void FormView::apply(Control& control, platform::Property property, int index) {
    // Unbuilt controls get nothing here; applyAll sets everything once they are built.
    if (ControlView* view = viewOf(control); view && view->alive()) view->apply(property, index);
}

void FormView::applyCaption() {
    const QString caption = toQString(shownPart(form_.caption()));
    // The canvas keeps the title too, because placeInArea copies it from there.
    if (canvas_) canvas_->setWindowTitle(caption);
    if (QWidget* w = window()) w->setWindowTitle(caption);
}

void FormView::applyMousePointer() {
    const platform::MousePointer pointer = form_.mousePointer();
    const bool wait = pointer == platform::MousePointer::Hourglass;
    // waitCursor_ makes each view push at most one override cursor and pop only what it pushed.
    // Hourglass set twice pushes once.
    if (wait != waitCursor_) {
        if (wait)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        waitCursor_ = wait;
    }
    if (!canvas_) return;
    // Arrow is forced; any other pointer unsets the cursor so the canvas takes its parent's.
    if (pointer == platform::MousePointer::Arrow)
        canvas_->setCursor(Qt::ArrowCursor);
    else
        canvas_->unsetCursor();
}

void FormView::applyPicture() {
    if (!canvas_) return;
    canvas_->setPicture(toQImage(form_.picture()));
}

// --- what the user does to the window ---

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            // A close is always refused here; the model decides through userClose whether the
            // window goes, and after detach the close is simply swallowed.
            if (watched != window()) return false;
            event->ignore();
            if (!detached_) form_.userClose();
            return true;
        case QEvent::WindowActivate:
            // Only the main window's activation is reported; an MDI child's sub-window is not
            // watched for it.
            if (watched == mainWindow_ && !detached_ && hooks_.windowActivated)
                hooks_.windowActivated(form_);
            return false;
        case QEvent::KeyPress:
            return handleKey(event);
        case QEvent::WindowStateChange:
            if (watched == mainWindow_) keepFixedSize();
            return false;
        default:
            return false;
    }
}

// A window with a fixed border is never maximised, also where the window
// system ignores its fixed size.
void FormView::keepFixedSize() {
    // Only the maximised and full-screen bits are cleared: Maximized together with Minimized
    // leaves Minimized.
    if (!isFixedSizeWindow(form_)) return;
    const Qt::WindowStates state = mainWindow_->windowState();
    const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (state & filling) mainWindow_->setWindowState(state & ~filling);
}

// Enter and Esc reach the form before the focused widget: the form presses its
// default or cancel button, or leaves Enter to a multi-line text box.
bool FormView::handleKey(QEvent* event) {
    if (detached_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only bare keys count, with the keypad Enter included; Ctrl+Return goes to the widget.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The form's answer decides whether the key is consumed; false leaves it to the
            // focused widget, such as a multi-line text box.
            return form_.userPressEnter();
        case Qt::Key_Escape:
            return form_.userPressEscape();
        default:
            return false;
    }
}

}  // namespace qtfront
