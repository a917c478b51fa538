#pragma once

// Small windows for the forms model's own tests. Each records what its
// handlers saw in `handlerLog`.

#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

inline std::vector<std::string> handlerLog;

class frmProbe : public platform::GlobalForm<frmProbe> {
  public:
    frmProbe();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate() override { handlerLog.push_back("Activate"); }
    void Form_Deactivate() override { handlerLog.push_back("Deactivate"); }

    platform::TextBox txtName{*this, "txtName"};
    platform::TextBox txtStory{*this, "txtStory"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdExit{*this, "cmdExit"};
    platform::ListBox lstSorted{*this, "lstSorted"};
    platform::ListBox lstPlain{*this, "lstPlain"};
    platform::ComboBox cboEdit{*this, "cboEdit"};
    platform::ComboBox cboList{*this, "cboList"};
    platform::CheckBox chkDone{*this, "chkDone"};
    platform::Frame Frame1{*this, "Frame1"};
    platform::Frame Frame2{*this, "Frame2"};
    platform::ControlArray<platform::OptionButton> optA{*this, "optA"};
    platform::ControlArray<platform::OptionButton> optB{*this, "optB"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    int loads = 0;  // a form variable: survives unloading
    bool refuseUnload = false;
};

// A second window, to move the focus across windows.
class frmOther : public platform::GlobalForm<frmOther> {
  public:
    frmOther();
    platform::TextBox txtField{*this, "txtField"};
    platform::Label lblInfo{*this, "lblInfo"};
};

// A window that takes the activation back when it loses it.
class frmSticky : public platform::GlobalForm<frmSticky> {
  public:
    frmSticky();
    void Form_Deactivate() override;
    platform::CommandButton cmdClose{*this, "cmdClose"};
    bool stayOnTop = true;
};
