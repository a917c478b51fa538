#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "adventure/section_table.h"
#include "adventure/typAbschnitt.h"
#include "gamedata/card_catalogue.h"
#include "platform/forms/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The adventure editor: the section list, the fields of the shown section,
// four tab pages and the adventure commands.
class frmAbenteuerbuilder : public platform::GlobalForm<frmAbenteuerbuilder> {
  public:
    frmAbenteuerbuilder();

    // --- the section table ---
    // Not allocated (nullopt), one empty record, or the n sections in the
    // order they were created or read.
    std::optional<SectionTable> arrAbschnitte;
    int16_t intAnzahlAbschnitte = 0;
    int16_t intAktuelleNummer = 0;
    int16_t intStoryZeile = 0;
    bool bolTeammitglied = false;

    // --- public operations ---
    int16_t fctFindeKnoten(const std::string& strNummer);
    void subGibKnotenInfoZurueck(int16_t intIndex, std::string& strFlag, std::string& strStory,
                                 std::string& strScript, std::string& strDeck);

    // --- event handlers ---
    void Form_Load() override;
    void lstKnoten_Click();
    void txtStory_Change();

    void txtUeberschrift_LostFocus();
    void txtKommentar_LostFocus();
    void txtStory_LostFocus();
    void cboFlag_LostFocus();
    void cboWeiter_LostFocus();
    void cboA_LostFocus();
    void cboB_LostFocus();
    void cboC_LostFocus();
    void cboD_LostFocus();
    void txtAuswahlA_LostFocus();
    void txtAuswahlB_LostFocus();
    void txtAuswahlC_LostFocus();
    void txtAuswahlD_LostFocus();
    void txtSpielerdeck_LostFocus();
    void txtGegnerdeck_LostFocus();
    void cboSchwierigkeit_LostFocus();
    void cboVerhalten_LostFocus();
    void cboBelohnung1_LostFocus();
    void cboBelohnung2_LostFocus();
    void cboBelohnung3_LostFocus();
    void cboBelohnung4_LostFocus();
    void cboBelohnung5_LostFocus();
    void cboBelohnung6_LostFocus();
    void txtMedaillen_LostFocus();
    void chkEndeSieg_LostFocus();
    void chkEndeNiederlage_LostFocus();
    void txtScript_LostFocus();
    void txtHintergrund_LostFocus();
    void txtBild_LostFocus();

    void cmdSpeichern_Click();
    void cmdLaden_Click();

    // --- the preview ---
    void cmdVorschau_Click();

    // --- new sections, used by the new-section dialog ---
    void cmdNeuerAbschnitt_Click();
    bool fctSchonVorhanden(int16_t pintNummer);
    void fctFuelleUeberschrifften();
    bool fctUeberschriftSchonVorhanden(const std::string& pstrText);
    bool fctNeuerAbschnitt(const std::string& strNeuerAbschnitt, const std::string& strUeberschrift,
                           const std::string& strKommentar, const std::string& strText);

    // --- deleting, renumbering, clearing, closing ---
    void cmdAbschnittLoeschen_Click();
    void txtNummer_LostFocus();
    void cmdNeuesAbenteuer_Click();
    void cmdExit_Click();

    // --- file pickers ---
    void cmdSpielerdeck_Click();
    void cmdGegnerdeck_Click();
    void cmdHintergrundAuswaehlen_Click();
    void cmdBildAuswaehlen_Click();
    void cmdSpielerdeckwaehlen_Click();
    void cmdGegnerdeckwaehlen_Click();

    // --- link images ---
    void imgWeiter_Click();
    void imgA_Click();
    void imgB_Click();
    void imgC_Click();
    void imgDuell_Click();

    // Refills the link-target lists with "0", "Ende" (cboWeiter only) and the
    // number of every element of the table; selects nothing.
    void subFuelleZiele();

    // --- controls, in focus order ---
    platform::CommandButton cmdLaden{*this, "cmdLaden"};
    platform::Label Label18{*this, "Label18"};
    platform::ListBox lstKnoten{*this, "lstKnoten"};
    platform::CommandButton cmdNeuerAbschnitt{*this, "cmdNeuerAbschnitt"};
    platform::CommandButton cmdAbschnittLoeschen{*this, "cmdAbschnittLoeschen"};
    platform::CommandButton cmdVorschau{*this, "cmdVorschau"};
    platform::Label Label11{*this, "Label11"};
    platform::TextBox txtUeberschrift{*this, "txtUeberschrift"};
    platform::Label Label3{*this, "Label3"};
    platform::TextBox txtNummer{*this, "txtNummer"};
    platform::Label Label21{*this, "Label21"};
    platform::TextBox txtKommentar{*this, "txtKommentar"};
    platform::Label Label12{*this, "Label12"};
    platform::TextBox txtStory{*this, "txtStory"};
    platform::Label Label4{*this, "Label4"};
    platform::ComboBox cboFlag{*this, "cboFlag"};
    platform::Label Label8{*this, "Label8"};
    platform::ComboBox cboWeiter{*this, "cboWeiter"};

    platform::TabControl tabSammel{*this, "tabSammel"};
    // page 0 "Auswahlmöglichkeiten"
    platform::Label Label1{*this, "Label1"};
    platform::TextBox txtAuswahlA{*this, "txtAuswahlA"};
    platform::Label Label2{*this, "Label2"};
    platform::ComboBox cboA{*this, "cboA"};
    platform::Label Label5{*this, "Label5"};
    platform::TextBox txtAuswahlB{*this, "txtAuswahlB"};
    platform::Label Label6{*this, "Label6"};
    platform::ComboBox cboB{*this, "cboB"};
    platform::Label Label7{*this, "Label7"};
    platform::TextBox txtAuswahlC{*this, "txtAuswahlC"};
    platform::Label Label13{*this, "Label13"};
    platform::ComboBox cboC{*this, "cboC"};
    platform::Label Label14{*this, "Label14"};
    platform::TextBox txtAuswahlD{*this, "txtAuswahlD"};
    platform::Label Label15{*this, "Label15"};
    platform::ComboBox cboD{*this, "cboD"};
    // page 1 "Kampfdaten"
    platform::Label Label16{*this, "Label16"};
    platform::TextBox txtSpielerdeck{*this, "txtSpielerdeck"};
    platform::CommandButton cmdSpielerdeck{*this, "cmdSpielerdeck"};
    platform::Label Label17{*this, "Label17"};
    platform::TextBox txtGegnerdeck{*this, "txtGegnerdeck"};
    platform::CommandButton cmdGegnerdeck{*this, "cmdGegnerdeck"};
    platform::Label Label19{*this, "Label19"};
    platform::ComboBox cboSchwierigkeit{*this, "cboSchwierigkeit"};
    platform::Label Label20{*this, "Label20"};
    platform::ComboBox cboVerhalten{*this, "cboVerhalten"};
    platform::Label Label23{*this, "Label23"};
    platform::ComboBox cboBelohnung1{*this, "cboBelohnung1"};
    platform::ComboBox cboBelohnung2{*this, "cboBelohnung2"};
    platform::ComboBox cboBelohnung3{*this, "cboBelohnung3"};
    platform::ComboBox cboBelohnung4{*this, "cboBelohnung4"};
    platform::ComboBox cboBelohnung5{*this, "cboBelohnung5"};
    platform::ComboBox cboBelohnung6{*this, "cboBelohnung6"};
    platform::Label Label24{*this, "Label24"};
    platform::TextBox txtMedaillen{*this, "txtMedaillen"};
    // page 2 "Abenteuer Info"
    platform::Label Label25{*this, "Label25"};
    platform::TextBox txtAbenteuerName{*this, "txtAbenteuerName"};
    platform::Label Label26{*this, "Label26"};
    platform::TextBox txtBeschreibung{*this, "txtBeschreibung"};
    // page 3 "Notizen"
    platform::TextBox txtNotizen{*this, "txtNotizen"};

    platform::CheckBox chkEndeSieg{*this, "chkEndeSieg"};
    platform::CheckBox chkEndeNiederlage{*this, "chkEndeNiederlage"};
    platform::Label Label22{*this, "Label22"};
    platform::TextBox txtScript{*this, "txtScript"};
    platform::Label Label10{*this, "Label10"};
    platform::TextBox txtHintergrund{*this, "txtHintergrund"};
    platform::CommandButton cmdHintergrundAuswaehlen{*this, "cmdHintergrundAuswaehlen"};
    platform::CommandButton cmdNeuesAbenteuer{*this, "cmdNeuesAbenteuer"};
    platform::CommandButton cmdSpeichern{*this, "cmdSpeichern"};
    platform::CommandButton cmdExit{*this, "cmdExit"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // Parked outside the visible client area; they keep their focus order.
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::Image Image1{*this, "Image1"};
    platform::Label lblUeberschrift{*this, "lblUeberschrift"};
    platform::TextBox txtAbschnitt{*this, "txtAbschnitt"};
    platform::Image imgWeiter{*this, "imgWeiter"};
    platform::Image imgA{*this, "imgA"};
    platform::Image imgB{*this, "imgB"};
    platform::Image imgC{*this, "imgC"};
    platform::Image imgDuell{*this, "imgDuell"};
    platform::Image imgBeenden{*this, "imgBeenden"};
    platform::Label Label9{*this, "Label9"};
    platform::TextBox txtBild{*this, "txtBild"};
    platform::CommandButton cmdBildAuswaehlen{*this, "cmdBildAuswaehlen"};
    platform::CommandButton cmdSpielerdeckwaehlen{*this, "cmdSpielerdeckwaehlen"};
    platform::CommandButton cmdGegnerdeckwaehlen{*this, "cmdGegnerdeckwaehlen"};
    platform::TextBox txtA{*this, "txtA"};
    platform::TextBox txtB{*this, "txtB"};
    platform::TextBox txtC{*this, "txtC"};
    platform::TextBox txtWeiter{*this, "txtWeiter"};
    platform::TextBox txtBelohnung1{*this, "txtBelohnung1"};
    platform::TextBox txtBelohnung2{*this, "txtBelohnung2"};
    platform::TextBox txtBelohnung3{*this, "txtBelohnung3"};
    platform::TextBox txtFlagOld{*this, "txtFlagOld"};

  private:
    // --- design ---
    void designSectionColumn();
    void designAnswerPage();
    void designDuelPage();
    void designInfoAndNotesPages();
    void designBottomArea();
    void designParkedControls();
    void wireHandlers();

    // --- display ---
    std::vector<CatalogueFailure> fillRewardLists();
    // The table index of the section a row of lstKnoten stands for, or -1.
    int sectionIndexOfRow(int row);
    void showSection(const typAbschnitt& section);
    void showNoSection();
    // True while the fields show the section numbered intAktuelleNummer; false
    // after a load until a row is shown, and while the selected row names no
    // section. Commits, deleting and renumbering act only while it is true.
    bool sectionInFields_ = true;

    // --- commits ---
    // The table index of the section shown, -1 when the fields show none or
    // intAktuelleNummer names no section of the table.
    int16_t shownSectionIndex();
    // Writes one field of the shown section; returns the section written, or
    // nullptr when there is none and nothing was written.
    template <class Value>
    const typAbschnitt* commit(Value typAbschnitt::*field, Value value) {
        const int16_t index = shownSectionIndex();
        if (index < 0) return nullptr;
        arrAbschnitte->edit(index,
                            [&](typAbschnitt& section) { section.*field = std::move(value); });
        return &(*arrAbschnitte)[index];
    }
    void commitEnd(const platform::CheckBox& box, int16_t endKind, platform::CheckBox& other);
    // Rewrites the remembered row with the shown number, the comment and the story box.
    void rewriteStoryRow(const std::string& comment);
};
