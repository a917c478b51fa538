// The preview's jumps: the answers, the duel's outcome, the "Weiter" link and
// the history, and the editor's start of the preview.
#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/link_target.h"
#include "platform/text.h"
#include "preview/frmVorschau.h"

using namespace platform;

namespace {

enum class History { Unchanged, Grows };

frmAbenteuerbuilder& editor() {
    return frmAbenteuerbuilder::instance();
}

// Jumps to the section the target leads to. A target that is no number
// raises error 13 before anything changes; a target below 1 or one that no
// row bears changes nothing. The target is a copy: the link lists change
// with the section shown.
void follow(frmVorschau& preview, std::string target, History history) {
    const int row = linkTargetRow(editor().lstKnoten, target);
    if (row < 0) return;
    if (history == History::Grows) preview.lstAbschnitte.addItem(target);
    preview.subSpringe(row);
}

}  // namespace

void frmVorschau::txtAuswahlA_Click() {
    imgA_Click();
}
void frmVorschau::txtAuswahlB_Click() {
    imgB_Click();
}
void frmVorschau::txtAuswahlC_Click() {
    imgC_Click();
}
void frmVorschau::txtAuswahlD_Click() {
    subAuswahlD();
}

void frmVorschau::imgA_Click() {
    follow(*this, editor().cboA.text(), History::Grows);
}
void frmVorschau::imgB_Click() {
    follow(*this, editor().cboB.text(), History::Grows);
}
void frmVorschau::imgC_Click() {
    follow(*this, editor().cboC.text(), History::Grows);
}
void frmVorschau::subAuswahlD() {
    follow(*this, editor().cboD.text(), History::Grows);
}

// Yes continues as a victory along answer A, anything else along answer B.
void frmVorschau::imgDuell_Click() {
    const bool victory = msgBox("Als Sieg fortsetzen?", MsgButtons::YesNo) == MsgResult::Yes;
    follow(*this, victory ? editor().cboA.text() : editor().cboB.text(), History::Unchanged);
}

void frmVorschau::imgWeiter_Click() {
    follow(*this, editor().cboWeiter.text(), History::Unchanged);
}

// The selected history row is taken as it stands, without the number test.
void frmVorschau::lstAbschnitte_Click() {
    const int selected = lstAbschnitte.listIndex();
    if (selected < 0) return;
    const int row = firstRowKeyedBy(editor().lstKnoten, lstAbschnitte.list(selected));
    if (row >= 0) subSpringe(row);
}

// Selecting the row shows the section in the editor and in the preview. The
// messages that run meanwhile may close the preview; then the jump ends there,
// so that nothing loads the preview or the status window again.
void frmVorschau::subSpringe(int intZeile) {
    editor().lstKnoten.setListIndex(intZeile);
    doEvents();
    if (bolGeladen) subBehandleScript();
}

// Opens the preview, or brings the open one up to date, with the editor's
// current section.
void frmAbenteuerbuilder::cmdVorschau_Click() {
    frmVorschau& preview = frmVorschau::instance();
    preview.setCaption("Abenteuer Vorschau. " + txtAbenteuerName.text());
    preview.show();
    preview.setFocus();
    preview.lstAbschnitte.clear();
    const int current = lstKnoten.listIndex();
    if (current >= 0) preview.lstAbschnitte.addItem(left(lstKnoten.list(current), 4));
    lstKnoten_Click();
    doEvents();
    if (preview.bolGeladen) preview.subBehandleScript();
}
