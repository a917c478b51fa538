#pragma once

// Small windows for the Qt front end's tests. Their handlers write what they
// saw into `log`.

#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// A top-level window with one control of each common kind.
class frmWidgetProbe : public platform::GlobalForm<frmWidgetProbe> {
  public:
    frmWidgetProbe();
    void Form_Unload(int& cancel) override { cancel = refuseUnload ? 1 : 0; }

    platform::TextBox txtName{*this, "txtName"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdCancel{*this, "cmdCancel"};
    platform::ListBox lstRows{*this, "lstRows"};
    platform::TextBox txtStory{*this, "txtStory"};
    platform::Label lblInfo{*this, "lblInfo"};
    platform::CheckBox chkDone{*this, "chkDone"};
    platform::CommandButton cmdClose{*this, "cmdClose"};
    platform::CommandButton cmdMover{*this, "cmdMover"};  // outside the client area
    platform::Image imgSpot{*this, "imgSpot"};            // a click area ...
    platform::Image imgBack{*this, "imgBack"};            // ... over a stretched picture
    platform::ComboBox cboEdit{*this, "cboEdit"};
    platform::ComboBox cboList{*this, "cboList"};
    platform::Frame fraChoice{*this, "fraChoice"};
    platform::OptionButton optA{*this, "optA"};
    platform::OptionButton optB{*this, "optB"};
    platform::TabControl tabPages{*this, "tabPages"};
    platform::TextBox txtPage{*this, "txtPage"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    std::vector<std::string> log;
    bool refuseUnload = false;
};

class frmTestFrame : public platform::GlobalForm<frmTestFrame> {
  public:
    frmTestFrame();
};

class frmTestChild : public platform::GlobalForm<frmTestChild> {
  public:
    frmTestChild();
    platform::TextBox txtField{*this, "txtField"};
};
