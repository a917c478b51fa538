#pragma once

#include <QIcon>

namespace qtfront {

// The program's icon, drawn here at the sizes window systems ask for: a
// playing card of the game with a golden Q on the program's blue.
QIcon programIcon();

}  // namespace qtfront
