#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <ostream>

#include "platform/forms/application.h"
#include "qt/qt_front_end.h"
#include "support/scripted_hosts.h"
#include "user_input.h"

// Failures print texts of the widgets readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A fresh forms application shown by a fresh Qt front end; message boxes are
// scripted unless a test asks for the real ones.
class FrontEndTest : public ::testing::Test {
  protected:
    FrontEndTest() {
        platform::Application::reset();
        frontEnd = std::make_unique<QtFrontEnd>();
        frontEnd->onProgramEnded = [this] { ++programEnds; };
        platform::Application::get().setMessageBoxHost(&messages);
    }

    ~FrontEndTest() override {
        frontEnd.reset();
        userinput::settle();
        platform::Application::reset();
    }

    template <class W = QWidget>
    W* widget(const platform::Control& control) const {
        return qobject_cast<W*>(frontEnd->widgetOf(control));
    }

    harness::ScriptedMessageBoxes messages;
    std::unique_ptr<QtFrontEnd> frontEnd;
    int programEnds = 0;
};
