#pragma once

#include <initializer_list>

#include "platform/forms/control.h"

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

}  // namespace platform
