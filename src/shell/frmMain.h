#pragma once

#include "platform/forms/application.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

// The main window: the frame that hosts the tool windows, with the menu bar.
class frmMain : public platform::GlobalForm<frmMain> {
  public:
    frmMain();

    platform::ControlArray<platform::Menu> mnuMain{*this, "mnuMain"};
    platform::ControlArray<platform::Menu> mnuDatei{*this, "mnuDatei"};
    platform::ControlArray<platform::Menu> mnuWerkzeuge{*this, "mnuWerkzeuge"};

    void mnuDatei_Click(int Index);
    void mnuWerkzeuge_Click(int Index);
};

// Opens the main window and the window the program starts with.
void startProgram();
