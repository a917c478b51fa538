#include "qt/qt_front_end.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "qt/control_view.h"
#include "qt/file_dialog_host.h"
#include "qt/form_view.h"
#include "qt/menu_view.h"
#include "qt/message_box_host.h"
#include "qt/picture_decoder.h"
#include "qt/program_icon.h"

using platform::Application;
using platform::Control;
using platform::Form;
using platform::FormKind;
using qtfront::ControlView;
using qtfront::FormView;

namespace {

// Code that lets pending messages run again and again (a chain of script
// sections) repaints the windows at most this often, and once at its end.
constexpr int kPaintIntervalMs = 100;

// Counts a guard up for the lifetime of a scope.
class GuardScope {
  public:
    explicit GuardScope(int& guard) : guard_(guard) { ++guard_; }
    ~GuardScope() { --guard_; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

  private:
    int& guard_;
};

}  // namespace

QtFrontEnd::QtFrontEnd()
    : messageBoxes_(std::make_unique<qtfront::QtMessageBoxHost>()),
      fileDialogs_(std::make_unique<qtfront::QtFileDialogHost>()),
      pictures_(std::make_unique<qtfront::QtPictureDecoder>()) {
    Application& app = Application::get();
    app.setObserver(this);
    app.setMessageBoxHost(messageBoxes_.get());
    app.setFileDialogHost(fileDialogs_.get());
    app.setPictureDecoder(pictures_.get());
    app.setEventPump(this);
    messageBoxes_->afterClose = [this] { giveFocusToModel(); };
    fileDialogs_->afterClose = [this] { giveFocusToModel(); };
    QObject::connect(qApp, &QApplication::focusChanged, &context_,
                     [this](QWidget*, QWidget* now) { qtFocusChanged(now); });
    paintWhenIdle_.setSingleShot(true);
    QObject::connect(&paintWhenIdle_, &QTimer::timeout, &context_, [this] {
        if (!runningPendingEvents_) setPainting(true);
    });
    QApplication::setWindowIcon(qtfront::programIcon());
}

QtFrontEnd::~QtFrontEnd() {
    Application& app = Application::get();
    if (app.observer() == this) app.setObserver(nullptr);
    app.setMessageBoxHost(nullptr);
    app.setFileDialogHost(nullptr);
    app.setPictureDecoder(nullptr);
    app.setEventPump(nullptr);
    ++focusGuard_;
    ++activationGuard_;
    QObject::disconnect(qApp, nullptr, &context_, nullptr);
    paintWhenIdle_.stop();
    setPainting(true);
    const auto views = std::move(views_);
    views_.clear();
    // Children first: their sub-windows live in the frame's client area.
    for (const auto& [form, view] : views)
        if (form->kind() == FormKind::MdiChild) delete view;
    for (const auto& [form, view] : views)
        if (form->kind() != FormKind::MdiChild) delete view;
}

// --- lookups ---

FormView* QtFrontEnd::viewOf(const Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second;
}

ControlView* QtFrontEnd::controlViewOf(const Control& control) const {
    FormView* view = viewOf(control.form());
    // A widget that waits for its tab page is built when asked for; building
    // it reads the control and changes nothing of it.
    return view ? view->builtView(const_cast<Control&>(control)) : nullptr;
}

// The control whose widget holds `widget`; nothing for other widgets (a
// message box button, the MDI area, another window).
ControlView* QtFrontEnd::controlViewAt(QWidget* widget) const {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        for (const auto& [form, view] : views_)
            if (ControlView* found = view->viewOfWidget(w)) return found;
        if (w->isWindow() && w->windowType() != Qt::Popup) break;
    }
    return nullptr;
}

QWidget* QtFrontEnd::windowOf(const Form& form) const {
    FormView* view = viewOf(form);
    return view ? view->window() : nullptr;
}

QWidget* QtFrontEnd::widgetOf(const Control& control) const {
    ControlView* view = controlViewOf(control);
    return view ? view->widget() : nullptr;
}

QAction* QtFrontEnd::actionOf(const platform::Menu& menu) const {
    ControlView* view = controlViewOf(menu);
    return view ? qtfront::menuAction(*view) : nullptr;
}

QMdiArea* QtFrontEnd::mdiArea() const {
    for (const auto& [form, view] : views_)
        if (QMdiArea* area = view->clientArea()) return area;
    return nullptr;
}

// --- the model tells ---

void QtFrontEnd::formLoaded(Form& form) {
    if (viewOf(form) != nullptr) return;
    qtfront::FormViewHooks hooks;
    hooks.mdiArea = [this] { return mdiArea(); };
    hooks.windowActivated = [this](Form& activated) { windowActivated(activated); };
    auto* view = new FormView(form, std::move(hooks));
    views_[&form] = view;
    if (QMdiArea* area = view->clientArea())
        QObject::connect(area, &QMdiArea::subWindowActivated, &context_,
                         [this](QMdiSubWindow* sub) { subWindowActivated(sub); });
}

void QtFrontEnd::formUnloading(Form& form) {
    FormView* view = viewOf(form);
    if (view == nullptr) return;
    views_.erase(&form);
    discard(view);
    // The window that comes to the front takes the focus once the unload is over.
    QTimer::singleShot(0, &context_, [this] { qtFocusChanged(QApplication::focusWidget()); });
}

void QtFrontEnd::discard(FormView* view) {
    {
        GuardScope focus(focusGuard_);
        GuardScope activation(activationGuard_);
        view->detach();
    }
    // Unloading often happens inside a handler of one of the form's own widgets.
    view->deleteLater();
}

void QtFrontEnd::formShown(Form& form) {
    FormView* view = viewOf(form);
    if (view == nullptr) return;
    {
        GuardScope focus(focusGuard_);
        GuardScope activation(activationGuard_);
        view->show();
    }
    if (QWidget* window = view->window(); window != nullptr && paintingHeld_)
        holdPainting(window->window());
    giveFocusToModel();
}

void QtFrontEnd::formHidden(Form& form) {
    FormView* view = viewOf(form);
    if (view == nullptr) return;
    GuardScope focus(focusGuard_);
    GuardScope activation(activationGuard_);
    view->hide();
}

void QtFrontEnd::formActivated(Form& form) {
    FormView* view = viewOf(form);
    if (view == nullptr || !form.isVisible()) return;
    {
        GuardScope activation(activationGuard_);
        // When the model's focus is in this window already, a widget that Qt
        // picks on its way to the front is no choice of the user's.
        const Control* focused = Application::get().focusedControl();
        std::optional<GuardScope> focus;
        if (focused != nullptr && &focused->form() == &form) focus.emplace(focusGuard_);
        view->activate();
    }
    // Qt may still be busy activating the window the user clicked: once it is
    // done, the model's active window is the one in front.
    followModelLater();
}

void QtFrontEnd::followModelLater() {
    if (followPending_) return;
    followPending_ = true;
    QTimer::singleShot(0, &context_, [this] {
        followPending_ = false;
        followModel();
    });
}

void QtFrontEnd::followModel() {
    Form* active = Application::get().activeForm();
    FormView* view = active ? viewOf(*active) : nullptr;
    if (view == nullptr || !active->isVisible()) return;
    if (!view->inFront()) {
        GuardScope focus(focusGuard_);
        GuardScope activation(activationGuard_);
        view->activate();
    }
    giveFocusToModel();
}

void QtFrontEnd::formChanged(Form& form, platform::FormProperty property) {
    if (FormView* view = viewOf(form)) view->apply(property);
}

void QtFrontEnd::controlChanged(Control& control, platform::Property property, int index) {
    if (FormView* view = viewOf(control.form())) view->apply(control, property, index);
}

void QtFrontEnd::focusMoved(Control* control) {
    if (control == nullptr) return;
    ControlView* view = controlViewOf(*control);
    QWidget* target = view ? view->focusWidget() : nullptr;
    if (target == nullptr) return;
    GuardScope focus(focusGuard_);
    target->setFocus(Qt::OtherFocusReason);
}

void QtFrontEnd::programEnded() {
    const auto views = std::move(views_);
    views_.clear();
    for (const auto& [form, view] : views) discard(view);
    if (onProgramEnded) onProgramEnded();
}

// Every call lets the pending messages run, the user's input included. Painting
// every window each time would cost far more than the work between two calls,
// so the windows paint at most once an interval, and again as soon as the
// program's own event loop runs, when the calls have stopped coming.
void QtFrontEnd::processPendingEvents() {
    const bool paintNow = !lastPaint_.isValid() || lastPaint_.hasExpired(kPaintIntervalMs);
    setPainting(paintNow);
    if (paintNow) lastPaint_.start();
    const bool nested = runningPendingEvents_;
    runningPendingEvents_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    runningPendingEvents_ = nested;
    if (!paintNow) paintWhenIdle_.start(0);
}

// Held back, the shown windows drop what code asks them to paint; when painting
// resumes the controls catch up on what waited, and the windows paint all of
// themselves at once, before anything can hold them back again. A window
// that a form shows meanwhile is held back as it comes (formShown).
void QtFrontEnd::setPainting(bool on) {
    if (on == !paintingHeld_) return;
    paintingHeld_ = !on;
    if (!on) {
        for (QWidget* window : QApplication::topLevelWidgets()) holdPainting(window);
        return;
    }
    std::vector<QWidget*> resumed;
    for (const QPointer<QWidget>& window : std::exchange(heldWindows_, {})) {
        if (!window || window->updatesEnabled()) continue;
        window->setUpdatesEnabled(true);
        resumed.push_back(window);
    }
    if (resumed.empty()) return;
    for (const auto& entry : views_) entry.second->catchUp();
    for (QWidget* window : resumed)
        if (window->isVisible()) window->repaint();
}

void QtFrontEnd::holdPainting(QWidget* window) {
    if (!window->isVisible() || !window->updatesEnabled()) return;
    window->setUpdatesEnabled(false);
    heldWindows_.emplace_back(window);
}

// --- the user does ---

void QtFrontEnd::qtFocusChanged(QWidget* now) {
    if (now == nullptr || focusGuard_ > 0) return;
    ControlView* view = controlViewAt(now);
    if (view == nullptr) return;
    Control& control = view->control();
    if (Application::get().focusedControl() == &control) return;
    {
        GuardScope focus(focusGuard_);
        control.userFocus();
    }
    giveFocusToModel();
}

// Puts Qt's focus where the model has it, after code or a dialog moved it.
void QtFrontEnd::giveFocusToModel() {
    Control* focused = Application::get().focusedControl();
    if (focused == nullptr) return;
    ControlView* view = controlViewOf(*focused);
    QWidget* target = view ? view->focusWidget() : nullptr;
    if (target == nullptr) return;
    QWidget* current = QApplication::focusWidget();
    if (current != nullptr && controlViewAt(current) == view) return;
    GuardScope focus(focusGuard_);
    target->setFocus(Qt::OtherFocusReason);
}

void QtFrontEnd::windowActivated(Form& form) {
    if (activationGuard_ > 0 || focusGuard_ > 0) return;
    Form* target = &form;
    if (form.kind() == FormKind::MdiFrame) {
        // The frame itself is no document: its active child window is what the user sees.
        FormView* frame = viewOf(form);
        QMdiArea* area = frame ? frame->clientArea() : nullptr;
        QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
        target = nullptr;
        for (const auto& [child, view] : views_)
            if (sub != nullptr && view->subWindow() == sub) target = &view->form();
        if (target == nullptr) return;
    }
    if (Application::get().activeForm() == target || !target->isLoaded()) return;
    target->userActivate();
}

void QtFrontEnd::subWindowActivated(QWidget* subWindow) {
    if (subWindow == nullptr || activationGuard_ > 0) return;
    for (const auto& [form, view] : views_)
        if (view->subWindow() == subWindow) {
            windowActivated(view->form());
            return;
        }
}
