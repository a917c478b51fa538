#pragma once

#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The new-section dialog: proposes the first free number above the section
// shown in the editor, offers the headings in use, and hands number, heading,
// comment and story to the editor.
class frmNeuerAbschnitt : public platform::GlobalForm<frmNeuerAbschnitt> {
  public:
    frmNeuerAbschnitt();

    void Form_Load() override;
    void cmdOK_Click();
    void cmdNok_Click();

    platform::Label Label3{*this, "Label3"};
    platform::TextBox txtNummer{*this, "txtNummer"};
    platform::Label Label11{*this, "Label11"};
    platform::ComboBox cboUeberschrift{*this, "cboUeberschrift"};
    platform::Label Label21{*this, "Label21"};
    platform::TextBox txtKommentar{*this, "txtKommentar"};
    platform::Label Label12{*this, "Label12"};
    platform::TextBox txtStory{*this, "txtStory"};
    // Part of the window's design; nothing reads or writes it.
    platform::TextBox txtUeberschrift{*this, "txtUeberschrift"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdNok{*this, "cmdNok"};
};
