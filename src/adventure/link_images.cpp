// The link images on the editor's picture panel: each follows a link of the
// shown section inside the editor.

#include <string_view>

#include "adventure/frmAbenteuerbuilder.h"
#include "platform/convert.h"
#include "platform/text.h"

using namespace platform;

namespace {

// Selects the first row keyed by the target, which shows that section. A
// target that is no section number of 1 or more, or names no row, is ignored.
void followTarget(ListBox& sectionList, const std::string& target) {
    if (!isNumeric(target) || intFloor(toDouble(target)) < 1) return;
    const ItemList& rows = sectionList.rows();
    for (int index = 0; index < rows.count(); ++index) {
        if (std::string_view(rows.row(index).text).substr(0, 4) == target) {
            sectionList.setListIndex(index);
            return;
        }
    }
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
