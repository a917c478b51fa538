/*
 * Builds the windows used by the forms tests. The constructors set design-time properties and
 * rows, and hook each handler to a lambda that appends the handler's name to handlerLog.
 * frmProbe's load handler counts loads, and its unload handler sets cancel while refuseUnload is
 * true. frmSticky hides itself on cmdClose, and when deactivated it takes the focus back while
 * stayOnTop is set.
 */
#include "sample_forms.h"

using namespace platform;

frmProbe::frmProbe() : GlobalForm("frmProbe") {
    setCaption("Probe");
    txtName.setText("design");
    txtStory.setMultiLine(true);
    cmdOK.setCaption("&OK");
    cmdOK.setDefault(true);
    cmdExit.setCaption("E&xit");
    cmdExit.setCancel(true);
    lstSorted.setSorted(true);
    cboList.setStyle(ComboStyle::DropDownList);
    for (const char* item : {"Text", "Script"}) cboEdit.addItem(item);
    for (const char* item : {"b", "a"}) cboList.addItem(item);
    for (int i = 0; i < 3; ++i) optA.add(i).placeIn(Frame1);
    for (int i = 0; i < 2; ++i) optB.add(i).placeIn(Frame2);
    optA[0].setValue(true);

    // record makes a handler that logs one fixed name, captured by value so each handler keeps its
    // own copy.
    auto record = [](std::string what) { return [what] { handlerLog.push_back(what); }; };
    txtName.onLostFocus = record("txtName_LostFocus");
    txtName.onChange = record("txtName_Change");
    txtStory.onLostFocus = record("txtStory_LostFocus");
    cmdOK.onClick = record("cmdOK_Click");
    cmdExit.onClick = record("cmdExit_Click");
    lstSorted.onClick = record("lstSorted_Click");
    lstPlain.onClick = record("lstPlain_Click");
    chkDone.onLostFocus = record("chkDone_LostFocus");
    // Handlers of a control array receive the index of the clicked button, and the log entry
    // includes it, e.g. "optA_Click 2".
    optA.onClick = [](int index) { handlerLog.push_back("optA_Click " + std::to_string(index)); };
    optB.onClick = [](int index) { handlerLog.push_back("optB_Click " + std::to_string(index)); };
}

void frmProbe::Form_Load() {
    ++loads;
    handlerLog.push_back("Form_Load");
    setCaption("loaded");
}

void frmProbe::Form_Unload(int& cancel) {
    handlerLog.push_back("Form_Unload");
    if (refuseUnload) cancel = 1;
}

frmOther::frmOther() : GlobalForm("frmOther") {
    txtField.onLostFocus = [] { handlerLog.push_back("txtField_LostFocus"); };
}

frmSticky::frmSticky() : GlobalForm("frmSticky") {
    cmdClose.onClick = [this] { hide(); };
}

void frmSticky::Form_Deactivate() {
    if (stayOnTop) setFocus();
}
