#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/types.h"
#include "qt/simple_widgets.h"

namespace qtfront {

class ControlView;

// What a form's window needs from the front end around it.
struct FormViewHooks {
    // The client area of the loaded MDI frame, or nullptr.
    std::function<QMdiArea*()> mdiArea;
    // The user brought this form's own top-level window to the front.
    std::function<void(platform::Form&)> windowActivated;
};

// The window of one loaded form with the widgets of its controls. Built once
// from the form's controls, then kept in step with the model's notifications.
class FormView : public QObject {
  public:
    FormView(platform::Form& form, FormViewHooks hooks);
    ~FormView() override;

    platform::Form& form() const { return form_; }
    // The form unloads: from now on nothing reaches the model, and the window hides.
    void detach();
    bool detached() const { return detached_; }

    ControlView* viewOf(const platform::Control& control) const;
    // The control's view, built now when it waited for its tab page (see
    // buildControls); nullptr for controls without a widget.
    ControlView* builtView(platform::Control& control);
    // Builds the widgets of the controls whose tab page has come to the front.
    void buildControlsInFront();
    // The control view that owns this widget (its outer or its focus widget).
    ControlView* viewOfWidget(const QWidget* widget) const;

    // The window as the window system or the MDI area sees it.
    QWidget* window() const;
    QMdiSubWindow* subWindow() const { return subWindow_; }
    // The MDI client area, for the frame.
    QMdiArea* clientArea() const { return clientArea_; }

    void show();
    void hide();
    void activate();
    // The window is the active one and above its siblings.
    bool inFront() const;
    void apply(platform::FormProperty property);
    void apply(platform::Control& control, platform::Property property, int index);
    // Does what the controls held back while the window's painting was.
    void catchUp();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildWindow();
    void buildMainWindow();
    void buildCanvas();
    void placeInArea();
    void buildControls();
    ControlView* ensureView(platform::Control& control);
    QWidget* parentFor(const platform::Control& control);
    void stackControls();
    void chainTabOrder();
    void applyCaption();
    void applyMousePointer();
    void applyPicture();
    bool handleKey(QEvent* event);
    void keepFixedSize();

    platform::Form& form_;
    FormViewHooks hooks_;
    bool detached_ = false;
    bool building_ = false;
    bool waitCursor_ = false;
    QPointer<QMainWindow> mainWindow_;
    QPointer<QMdiArea> clientArea_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<PicturePanel> canvas_;
    std::unordered_map<const platform::Control*, std::unique_ptr<ControlView>> views_;
    std::unordered_map<const QWidget*, ControlView*> widgets_;
};

}  // namespace qtfront
