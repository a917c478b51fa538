#pragma once

// The real window in quel_bench: its benchmarks share one QApplication and one
// Qt front end, made on first use, offscreen unless QT_QPA_PLATFORM names
// another platform. A process holds one QApplication at most.

class QApplication;
class QtFrontEnd;

namespace bench {

QApplication& qtApplication();
QtFrontEnd& qtFrontEnd();

}  // namespace bench
