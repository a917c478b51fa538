// One QApplication for the whole test binary, set up as the program sets it up
// (German texts, no settings kept).
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/toolkit_setup.h"

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        qtfront::setUpToolkit();
    }

  private:
    QApplication* app_ = nullptr;  // lives until the process ends
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
