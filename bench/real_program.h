#pragma once

// The real window in quel_window_bench. The process holds one QApplication,
// made in main; each benchmark starts the program afresh (RealProgram) and
// ends it again, so the benchmarks run in any order and leave nothing behind.

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

#include "chosen_file.h"
#include "counted_messages.h"
#include "platform/forms/application.h"
#include "qt/qt_front_end.h"

class QEvent;
class QWidget;

namespace bench {

// The program as it starts (the main window with the editor in it) on the
// program folder set before, shown by a Qt front end of its own, its message
// boxes counted and its file dialog answered with `dialog.path`; with
// `start` false, the front end alone, no window shown yet. The forms model
// is reset before, and again after the front end has gone.
class RealProgram {
  public:
    explicit RealProgram(bool start = true);
    ~RealProgram();
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    QtFrontEnd& frontEnd() const { return *frontEnd_; }
    template <class W = QWidget>
    W* widget(const platform::Control& control) const {
        return qobject_cast<W*>(frontEnd_->widgetOf(control));
    }

  private:
    struct FreshModel {
        FreshModel() { platform::Application::reset(); }
    } freshModel_;
    std::unique_ptr<QtFrontEnd> frontEnd_;

  public:
    CountedMessages messages;
    ChosenFile dialog;
};

// Records the widgets that paint while it lives.
class PaintWatch : public QObject {
  public:
    PaintWatch();
    ~PaintWatch() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    // Whether the window or a widget in it has painted.
    bool hasPainted(const QWidget* window) const;
    std::size_t paints() const { return painted_.size(); }

  private:
    std::vector<QWidget*> painted_;
};

// The window an action opens, looked up after the action.
using WindowLookup = std::function<QWidget*()>;

// Runs the action (an input event delivered, a user event) and then lets
// what is pending run until a round of events paints nothing more; with a
// window, first until that window has painted. After it the windows show
// what the user waits for.
void paintedAfter(const std::function<void()>& action, const WindowLookup& window = {});
// The same for what the watch has seen since it began.
void untilPainted(const PaintWatch& watch, const WindowLookup& window = {});

// A left click as the window system delivers it (press and release at the
// point, the centre by default), until painted.
void clickAndPaint(QWidget* widget, const WindowLookup& window = {}, QPoint at = QPoint(-1, -1));

// Runs code as the front end runs a user's action, until painted.
void asUser(const std::function<void()>& action, const WindowLookup& window = {});

}  // namespace bench
