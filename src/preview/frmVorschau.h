#pragma once

#include "platform/forms/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The preview: plays the adventure open in the editor. Its current section is
// the row selected in the editor's section list.
class frmVorschau : public platform::GlobalForm<frmVorschau> {
  public:
    frmVorschau();

    // True while the window is loaded; the editor writes into the preview only then.
    bool bolGeladen = false;

    // Runs the scripts of the current section (the script interpreter).
    void subBehandleScript();

    // --- event handlers ---
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate() override {}
    void cmdExit_Click();
    void picBeenden_Click();
    void cmdStati_Click();
    void Command1_Click();
    void picUp_Click();
    void picDown_Click();
    void picRucksack_Click();
    void imgBeenden2_Click() {}
    void txtAuswahlA_Click();
    void txtAuswahlB_Click();
    void txtAuswahlC_Click();
    void txtAuswahlD_Click();
    void imgA_Click();
    void imgB_Click();
    void imgC_Click();
    void imgDuell_Click();
    void imgWeiter_Click();
    void lstAbschnitte_Click();

    // Makes row intZeile of the editor's section list the current section,
    // lets pending messages run and runs the new section's scripts.
    void subSpringe(int intZeile);

    // --- controls ---
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::Label lblUeberschrift{*this, "lblUeberschrift"};
    platform::TextBox txtAbschnitt{*this, "txtAbschnitt"};
    platform::TextBox txtAuswahlA{*this, "txtAuswahlA"};
    platform::TextBox txtAuswahlB{*this, "txtAuswahlB"};
    platform::TextBox txtAuswahlC{*this, "txtAuswahlC"};
    platform::TextBox txtAuswahlD{*this, "txtAuswahlD"};
    platform::Image picUp{*this, "picUp"};
    platform::Image picDown{*this, "picDown"};
    platform::Image picRucksack{*this, "picRucksack"};
    platform::Image picBeenden{*this, "picBeenden"};
    platform::Image imgWeiter{*this, "imgWeiter"};
    platform::Image imgA{*this, "imgA"};
    platform::Image imgB{*this, "imgB"};
    platform::Image imgC{*this, "imgC"};
    platform::Image imgDuell{*this, "imgDuell"};
    platform::Image imgBeenden{*this, "imgBeenden"};
    platform::Image imgBeenden2{*this, "imgBeenden2"};
    platform::Label Label3{*this, "Label3"};
    platform::ListBox lstAbschnitte{*this, "lstAbschnitte"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::CommandButton cmdStati{*this, "cmdStati"};
    platform::CommandButton cmdExit{*this, "cmdExit"};
    // A panel parked below the client area, without behaviour.
    platform::Label Label1{*this, "Label1"};
    platform::ListBox lstStatis{*this, "lstStatis"};
    platform::Label Label2{*this, "Label2"};
    platform::CommandButton cmdAufTrue{*this, "cmdAufTrue"};
    platform::CommandButton cmdAufFalsch{*this, "cmdAufFalsch"};
    platform::CommandButton cmdSpeichern{*this, "cmdSpeichern"};
    platform::CommandButton cmdLaden{*this, "cmdLaden"};
    platform::CommandButton cmdClear{*this, "cmdClear"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  private:
    void subAuswahlD();

    // Script runs that follow one another without a user choice run as a loop:
    // a jump made while a run is active asks for the next run here.
    bool scriptRunActive_ = false;
    bool nextScriptRunPending_ = false;
};
