// Leaving an editing control writes its value into the shown section.
#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/section_rows.h"
#include "platform/text.h"

using namespace platform;

namespace {

// The card number of the chosen reward; "0" (no reward) while none is chosen.
std::string chosenCardNumber(const ComboBox& box) {
    // listIndex is −1 while nothing is chosen. Otherwise the row's item data is the card number,
    // e.g. item data 117 is stored as "117".
    const int row = box.listIndex();
    return row < 0 ? "0" : cstr(static_cast<long long>(box.itemData(row)));
}

// A box with no entry chosen stores −1.
int16_t position(const ComboBox& box) {
    return static_cast<int16_t>(box.listIndex());
}

}  // namespace

// Yields −1 when no section stands in the fields, when the lookup falls outside the array, or when
// the found section's Nummer differs. E.g. number 7 not found gives index 0 with Nummer 3, so the
// result is −1.
int16_t frmAbenteuerbuilder::shownSectionIndex() {
    if (!sectionInFields_) return -1;
    const int16_t index = fctFindeKnoten(str(intAktuelleNummer));
    if (index < 0 || !arrAbschnitte || index >= static_cast<int>(arrAbschnitte->size())) return -1;
    // The lookup falls back to index 0 for a number it does not find.
    return (*arrAbschnitte)[index].Nummer == intAktuelleNummer ? index : -1;
}

// Uses the row recorded by the last story change. It does nothing when that row no longer exists,
// e.g. after the list was emptied by a load.
void frmAbenteuerbuilder::rewriteStoryRow(const std::string& comment) {
    if (intStoryZeile < 0 || intStoryZeile >= lstKnoten.listCount()) return;
    lstKnoten.setList(intStoryZeile, committedRow(intAktuelleNummer, comment, txtStory.text()));
}

// Stores endKind when checked and 0 when unchecked. Only a stored, checked end clears the other
// box, so victory (1) and defeat (2) never stand checked together. Unchecking leaves the other box
// as it is.
void frmAbenteuerbuilder::commitEnd(const CheckBox& box, int16_t endKind, CheckBox& other) {
    const bool checked = box.value() == 1;
    if (commit(&typAbschnitt::Endtyp, static_cast<int16_t>(checked ? endKind : 0)) && checked)
        other.setValue(0);
}

void frmAbenteuerbuilder::txtStory_Change() {
    // Remembers the list row the story edit belongs to, so the row is rewritten on leaving the
    // field even if the selection has moved since.
    intStoryZeile = static_cast<int16_t>(lstKnoten.listIndex());
}

void frmAbenteuerbuilder::txtUeberschrift_LostFocus() {
    // commit returns the section it wrote to, or null when nothing was stored. The label then
    // shows the stored, trimmed heading.
    if (const typAbschnitt* section =
            commit(&typAbschnitt::Ueberschrift, trim(txtUeberschrift.text())))
        lblUeberschrift.setCaption(section->Ueberschrift);
}

void frmAbenteuerbuilder::txtKommentar_LostFocus() {
    if (const typAbschnitt* section = commit(&typAbschnitt::Kommentar, trim(txtKommentar.text())))
        rewriteStoryRow(section->Kommentar);
}

void frmAbenteuerbuilder::txtStory_LostFocus() {
    // Without a recorded row there was no story edit to store.
    if (intStoryZeile < 0) return;
    if (const typAbschnitt* section = commit(&typAbschnitt::Story, trim(txtStory.text()))) {
        // The story is copied before the list row is rewritten, and txtAbschnitt shows the text as
        // committed.
        const std::string story = section->Story;
        rewriteStoryRow(section->Kommentar);
        txtAbschnitt.setText(story);
    }
}

// clang-format off
void frmAbenteuerbuilder::cboA_LostFocus() { commit(&typAbschnitt::ZielA, trim(cboA.text())); }
void frmAbenteuerbuilder::cboB_LostFocus() { commit(&typAbschnitt::ZielB, trim(cboB.text())); }
void frmAbenteuerbuilder::cboC_LostFocus() { commit(&typAbschnitt::ZielC, trim(cboC.text())); }
void frmAbenteuerbuilder::cboD_LostFocus() { commit(&typAbschnitt::ZielD, trim(cboD.text())); }
void frmAbenteuerbuilder::cboWeiter_LostFocus() { commit(&typAbschnitt::ZielWeiter, trim(cboWeiter.text())); }
// Text fields are stored trimmed of surrounding blanks.
void frmAbenteuerbuilder::txtAuswahlA_LostFocus() { commit(&typAbschnitt::AuswahlA, trim(txtAuswahlA.text())); }
void frmAbenteuerbuilder::txtAuswahlB_LostFocus() { commit(&typAbschnitt::AuswahlB, trim(txtAuswahlB.text())); }
void frmAbenteuerbuilder::txtAuswahlC_LostFocus() { commit(&typAbschnitt::AuswahlC, trim(txtAuswahlC.text())); }
void frmAbenteuerbuilder::txtAuswahlD_LostFocus() { commit(&typAbschnitt::AuswahlD, trim(txtAuswahlD.text())); }
void frmAbenteuerbuilder::txtBild_LostFocus() { commit(&typAbschnitt::Bild, trim(txtBild.text())); }
void frmAbenteuerbuilder::txtHintergrund_LostFocus() { commit(&typAbschnitt::Hintergrund, trim(txtHintergrund.text())); }
void frmAbenteuerbuilder::txtSpielerdeck_LostFocus() { commit(&typAbschnitt::Spielerdeck, trim(txtSpielerdeck.text())); }
void frmAbenteuerbuilder::txtGegnerdeck_LostFocus() { commit(&typAbschnitt::Gegnerdeck, trim(txtGegnerdeck.text())); }
void frmAbenteuerbuilder::txtScript_LostFocus() { commit(&typAbschnitt::Script, trim(txtScript.text())); }
void frmAbenteuerbuilder::txtMedaillen_LostFocus() { commit(&typAbschnitt::Medaillen, trim(txtMedaillen.text())); }
// The flag is stored as the list position in text form; with nothing chosen that is "−1".
void frmAbenteuerbuilder::cboFlag_LostFocus() { commit(&typAbschnitt::Flag, cstr(static_cast<long long>(cboFlag.listIndex()))); }
void frmAbenteuerbuilder::cboSchwierigkeit_LostFocus() { commit(&typAbschnitt::Schwierigkeit, position(cboSchwierigkeit)); }
void frmAbenteuerbuilder::cboVerhalten_LostFocus() { commit(&typAbschnitt::Verhalten, position(cboVerhalten)); }
void frmAbenteuerbuilder::cboBelohnung1_LostFocus() { commit(&typAbschnitt::Belohnung1, chosenCardNumber(cboBelohnung1)); }
void frmAbenteuerbuilder::cboBelohnung2_LostFocus() { commit(&typAbschnitt::Belohnung2, chosenCardNumber(cboBelohnung2)); }
void frmAbenteuerbuilder::cboBelohnung3_LostFocus() { commit(&typAbschnitt::Belohnung3, chosenCardNumber(cboBelohnung3)); }
void frmAbenteuerbuilder::cboBelohnung4_LostFocus() { commit(&typAbschnitt::Belohnung4, chosenCardNumber(cboBelohnung4)); }
void frmAbenteuerbuilder::cboBelohnung5_LostFocus() { commit(&typAbschnitt::Belohnung5, chosenCardNumber(cboBelohnung5)); }
void frmAbenteuerbuilder::cboBelohnung6_LostFocus() { commit(&typAbschnitt::Belohnung6, chosenCardNumber(cboBelohnung6)); }
// End kind 1 is victory and 2 is defeat; each box clears the other.
void frmAbenteuerbuilder::chkEndeSieg_LostFocus() { commitEnd(chkEndeSieg, 1, chkEndeNiederlage); }
void frmAbenteuerbuilder::chkEndeNiederlage_LostFocus() { commitEnd(chkEndeNiederlage, 2, chkEndeSieg); }
// clang-format on
