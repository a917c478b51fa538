#pragma once

// The Qt 6 front end: shows every loaded form as real widgets and keeps the
// widgets and the forms model in step.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/hosts.h"

class QAction;
class QMdiArea;
class QWidget;

namespace platform {
class Control;
class Form;
class Menu;
}  // namespace platform

namespace qtfront {
class ControlView;
class FormView;
class QtFileDialogHost;
class QtMessageBoxHost;
class QtPictureDecoder;
}  // namespace qtfront

// Installs itself into platform::Application as the forms observer, the
// message box and file dialog host, the picture decoder and the event pump;
// the destructor takes it out again. Needs a QApplication.
class QtFrontEnd final : public platform::FormsObserver, public platform::EventPump {
  public:
    QtFrontEnd();
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // Runs when the program ends (QApplication::exit when the event loop runs).
    std::function<void()> onProgramEnded;

    // The widgets of loaded forms, for tests and tools; nullptr when not shown.
    QWidget* windowOf(const platform::Form& form) const;
    QWidget* widgetOf(const platform::Control& control) const;
    QAction* actionOf(const platform::Menu& menu) const;
    QMdiArea* mdiArea() const;

    // platform::FormsObserver
    void formLoaded(platform::Form& form) override;
    void formUnloading(platform::Form& form) override;
    void formShown(platform::Form& form) override;
    void formHidden(platform::Form& form) override;
    void formActivated(platform::Form& form) override;
    void formChanged(platform::Form& form, platform::FormProperty property) override;
    void controlChanged(platform::Control& control, platform::Property property,
                        int index) override;
    void focusMoved(platform::Control* control) override;
    void programEnded() override;

    // platform::EventPump
    void processPendingEvents() override;

  private:
    qtfront::FormView* viewOf(const platform::Form& form) const;
    qtfront::ControlView* controlViewOf(const platform::Control& control) const;
    qtfront::ControlView* controlViewAt(QWidget* widget) const;
    void qtFocusChanged(QWidget* now);
    void windowActivated(platform::Form& form);
    void subWindowActivated(QWidget* subWindow);
    void giveFocusToModel();
    void followModelLater();
    void followModel();
    void discard(qtfront::FormView* view);
    // Lets the windows paint what changed, or holds their painting back.
    void setPainting(bool on);
    void holdPainting(QWidget* window);

    QObject context_;
    std::unique_ptr<qtfront::QtMessageBoxHost> messageBoxes_;
    std::unique_ptr<qtfront::QtFileDialogHost> fileDialogs_;
    std::unique_ptr<qtfront::QtPictureDecoder> pictures_;
    std::map<const platform::Form*, qtfront::FormView*> views_;
    int focusGuard_ = 0;
    int activationGuard_ = 0;
    // Painting between pending-message runs: when the windows last painted,
    // and the timer that lets them paint as soon as the runs stop coming.
    QElapsedTimer lastPaint_;
    QTimer paintWhenIdle_;
    bool runningPendingEvents_ = false;
    bool paintingHeld_ = false;
    std::vector<QPointer<QWidget>> heldWindows_;
    bool followPending_ = false;
};

// Creates the QApplication with Qt's German texts, sets the program folder from
// the executable, installs a QtFrontEnd, runs `start` as the first user event
// and then the event loop until the program ends. Returns the exit code.
int runQtApplication(int argc, char** argv, const std::function<void()>& start);
