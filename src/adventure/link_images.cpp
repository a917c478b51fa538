// The link images on the editor's picture panel: each follows a link of the
// shown section inside the editor.

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/link_target.h"
#include "platform/convert.h"

using namespace platform;

namespace {

// Selects the row the target leads to, which shows that section. A target
// that is no section number of 1 or more, or names no row, is ignored.
void followTarget(ListBox& sectionList, const std::string& target) {
    if (!isNumeric(target)) return;
    const int row = linkTargetRow(sectionList, target);
    if (row >= 0) sectionList.setListIndex(row);
}

}  // namespace

void frmAbenteuerbuilder::imgWeiter_Click() {
    followTarget(lstKnoten, cboWeiter.text());
}
void frmAbenteuerbuilder::imgA_Click() {
    followTarget(lstKnoten, cboA.text());
}
void frmAbenteuerbuilder::imgB_Click() {
    followTarget(lstKnoten, cboB.text());
}
void frmAbenteuerbuilder::imgC_Click() {
    followTarget(lstKnoten, cboC.text());
}

void frmAbenteuerbuilder::imgDuell_Click() {
    const bool victory = msgBox("Als Sieg fortsetzen?", MsgButtons::YesNo) == MsgResult::Yes;
    followTarget(lstKnoten, victory ? cboA.text() : cboB.text());
}
