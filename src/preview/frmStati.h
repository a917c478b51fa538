#pragma once

#include "platform/forms/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The status variables of the preview: the rows of lstStatis, one entry
// "name; value" each.
class frmStati : public platform::GlobalForm<frmStati> {
  public:
    frmStati();

    void cmdAufTrue_Click();
    void cmdAufFalsch_Click();
    void cmdClear_Click();
    void cmdLaden_Click();
    void cmdSpeichern_Click();
    void cmdClose_Click();
    void Form_Deactivate() override;
    // The title bar's close box hides the window like "&Schliessen", so the
    // status variables survive.
    void userClose() override;

    platform::Label Label1{*this, "Label1"};
    platform::ListBox lstStatis{*this, "lstStatis"};
    platform::Label Label2{*this, "Label2"};
    platform::CommandButton cmdAufTrue{*this, "cmdAufTrue"};
    platform::CommandButton cmdAufFalsch{*this, "cmdAufFalsch"};
    platform::CommandButton cmdSpeichern{*this, "cmdSpeichern"};
    platform::CommandButton cmdLaden{*this, "cmdLaden"};
    platform::CheckBox chkTop{*this, "chkTop"};
    platform::CommandButton cmdClear{*this, "cmdClear"};
    platform::CommandButton cmdClose{*this, "cmdClose"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};
};
