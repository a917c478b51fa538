#pragma once

// Without a display the toolkit cannot start and aborts the program after a
// page of messages. Instead the program says so in one line and ends with 1.
namespace qtfront {

// Returns false, after saying so, when no display is set at all.
bool displaySet();

// While it lives, the toolkit's messages about connecting to the display are
// held back; if the toolkit finds the display unreachable, the program says
// so in one line and ends. Construct it just before the QApplication, and
// call connected() once the QApplication stands.
class DisplayConnection {
  public:
    DisplayConnection();
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The display answered: the held-back messages go out as usual.
    void connected();
};

}  // namespace qtfront
