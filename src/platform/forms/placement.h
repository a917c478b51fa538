#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace platform {

// One control's place on its form (twips) and its place in the focus order.
struct Placement {
    Control& control;
    Twips left, top, width, height;
    int tabIndex;
};

// Design: puts each control at its place and in its focus position.
inline void placeAll(std::initializer_list<Placement> placements) {
    for (const Placement& p : placements) {
        p.control.place(p.left, p.top, p.width, p.height);
        p.control.setTabIndex(p.tabIndex);
    }
}

// Design: the controls are the stops of the form's focus order, in this order;
// every other control follows them, in declaration order, and is no stop.
inline void setFocusOrder(Form& form, const std::vector<Control*>& stops) {
    int next = 0;
    for (Control* control : stops) control->setTabIndex(next++);
    for (Control* control : form.controls())
        if (std::find(stops.begin(), stops.end(), control) == stops.end()) {
            control->setTabIndex(next++);
            control->setTabStop(false);
        }
}

}  // namespace platform
