#pragma once

#include <optional>

#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The heading tool: a small window of its own that moves the deck builder's
// column headings sideways, 10 twips a click, and stores their positions in
// the heading-position file. It keeps no state of its own.
class frmMover : public platform::GlobalForm<frmMover> {
  public:
    frmMover();

    // --- event handlers ---
    void Form_Load() override;
    void Command2_Click();  // "<-"
    void Command3_Click();  // "->"
    void Command4_Click();  // "Speichern"
    void Command1_Click();  // "Schliessen"

    // --- controls ---
    platform::ComboBox Combo1{*this, "Combo1"};  // the number of the heading to move
    platform::CommandButton Command2{*this, "Command2"};
    platform::CommandButton Command3{*this, "Command3"};
    platform::CommandButton Command4{*this, "Command4"};
    platform::CommandButton Command1{*this, "Command1"};

  private:
    // The heading Combo1 names: its text as a number, rounded down; nothing
    // when the text is no number or names no heading.
    std::optional<int> chosenHeading() const;
    // Moves the chosen heading of the deck builder by the distance.
    void moveChosenHeading(platform::Twips distance);
};
