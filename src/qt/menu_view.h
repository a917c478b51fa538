#pragma once

#include <memory>
#include <vector>

#include "qt/control_view.h"

class QAction;
class QMenuBar;

namespace platform {
class Form;
}

namespace qtfront {

// Fills a window's menu bar from the form's menu controls: entries without a
// parent stand in the bar, entries with children open a menu. Returns the views
// that keep each entry's caption, visibility and enabled state in step.
std::vector<std::unique_ptr<ControlView>> buildMenuBar(FormView& form, platform::Form& model,
                                                       QMenuBar* bar);

// The action of a menu entry's view, nullptr for other views.
QAction* menuAction(const ControlView& view);

}  // namespace qtfront
