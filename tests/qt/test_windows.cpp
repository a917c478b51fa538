/*
 * Builds three small forms for the Qt front end's tests. frmWidgetProbe is a fixed-border
 * top-level window with controls placed at fixed coordinates, each wired to a handler that appends
 * a named entry to `log`, so a test can read back which events fired and in what order.
 * frmTestFrame is an MDI frame and frmTestChild a fixed-size MDI child with one text field.
 * solidPicture supplies a one-colour picture for the stretched image.
 */
#include "test_windows.h"

#include <memory>

#include "platform/text.h"

using namespace platform;

namespace {

// Fills a width by height picture with one ARGB value; a 10 by 10 picture gets 100 equal entries.
PicturePtr solidPicture(int width, int height, uint32_t argb) {
    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    // The product is taken in std::size_t, so width times height is not computed in int.
    picture->argb.assign(static_cast<std::size_t>(width) * height, argb);
    return picture;
}

}  // namespace

frmWidgetProbe::frmWidgetProbe() : GlobalForm("frmWidgetProbe") {
    setKind(FormKind::TopLevel);
    setBorderStyle(BorderStyle::FixedSingle);
    // The client area is 9000 by 4500, so cmdMover, placed below at top 5000, starts beyond its
    // height.
    setClientSize(9000, 4500);
    setCaption("Prüfstand"_cp);

    txtName.place(120, 120, 2400, 300);
    cmdOK.place(2700, 120, 1200, 375);
    cmdOK.setCaption("&OK");
    cmdOK.setDefault(true);
    cmdCancel.place(4000, 120, 1200, 375);
    cmdCancel.setCaption("Abbrechen");
    cmdCancel.setCancel(true);
    lstRows.place(120, 600, 2400, 2400);
    lstRows.setFont({"Courier", 9.75});
    txtStory.place(2700, 600, 3000, 1500);
    txtStory.setMultiLine(true);
    txtStory.setScrollBars(ScrollBars::Vertical);
    lblInfo.place(2700, 2200, 1500, 300);
    lblInfo.setCaption("Tom & Jerry");
    chkDone.place(2700, 2600, 1500, 300);
    chkDone.setCaption("Fertig");
    cmdClose.place(120, 3900, 1200, 375);
    cmdClose.setCaption("Schließen"_cp);
    cmdMover.place(7000, 5000, 600, 375);
    cmdMover.setCaption("&M");
    // imgSpot spans 4500 to 5100 across and 3300 to 3900 down, wholly inside imgBack's 4200 to
    // 5700 and 3000 to 4200, so the two click areas overlap.
    imgSpot.place(4500, 3300, 600, 600);
    imgBack.place(4200, 3000, 1500, 1200);
    imgBack.setStretch(true);
    // The 10 by 10 picture is stretched over imgBack's 1500 by 1200 area.
    imgBack.setPicture(solidPicture(10, 10, 0xFF3B60A7));

    cboEdit.place(6100, 120, 1500, 315);
    cboEdit.addItem("Text");
    cboEdit.addItem("Script");
    cboList.place(6100, 600, 1500, 315);
    cboList.setStyle(ComboStyle::DropDownList);
    cboList.setSorted(true);
    // The rows are added out of order, after setSorted(true) is already set.
    for (const char* row : {"b", "a", "c"}) cboList.addItem(row);
    fraChoice.place(6100, 1000, 2700, 1000);
    fraChoice.setCaption("Wahl");
    // Both option buttons are placed in fraChoice, so they share one frame.
    optA.placeIn(fraChoice);
    optA.place(120, 240, 1200, 300);
    // This caption carries a doubled ampersand, where lblInfo's carries a single one.
    optA.setCaption("A && B");
    optA.setValue(true);
    optB.placeIn(fraChoice);
    optB.place(120, 600, 1200, 300);
    optB.setCaption("C");
    tabPages.place(6100, 2100, 2700, 1500);
    tabPages.setTabCount(2);
    tabPages.setTabCaption(0, "Eins");
    tabPages.setTabCaption(1, "Zwei");
    // txtPage goes on the tab with index 1, the second page "Zwei", not on the first one shown.
    txtPage.placeIn(tabPages, 1);
    txtPage.place(120, 600, 1500, 300);

    // Each handler only appends its name; lstRows adds its list index and the combo boxes their
    // text, for example "lstRows_Click 2".
    txtName.onChange = [this] { log.push_back("txtName_Change"); };
    txtName.onLostFocus = [this] { log.push_back("txtName_LostFocus"); };
    cmdOK.onClick = [this] { log.push_back("cmdOK_Click"); };
    cmdCancel.onClick = [this] { log.push_back("cmdCancel_Click"); };
    lstRows.onClick = [this] {
        log.push_back("lstRows_Click " + std::to_string(lstRows.listIndex()));
    };
    lblInfo.onClick = [this] { log.push_back("lblInfo_Click"); };
    chkDone.onClick = [this] { log.push_back("chkDone_Click"); };
    // The entry is logged before unload(), so it is present even when Form_Unload cancels because
    // refuseUnload is set.
    cmdClose.onClick = [this] {
        log.push_back("cmdClose_Click");
        unload();
    };
    cmdMover.onClick = [this] { log.push_back("cmdMover_Click"); };
    imgSpot.onClick = [this] { log.push_back("imgSpot_Click"); };
    imgBack.onClick = [this] { log.push_back("imgBack_Click"); };
    cboEdit.onChange = [this] { log.push_back("cboEdit_Change " + cboEdit.text()); };
    cboList.onClick = [this] { log.push_back("cboList_Click " + cboList.text()); };
    optA.onClick = [this] { log.push_back("optA_Click"); };
    optB.onClick = [this] { log.push_back("optB_Click"); };
}

// An MDI frame of 9000 by 6000 with the workspace background colour.
frmTestFrame::frmTestFrame() : GlobalForm("frmTestFrame") {
    setKind(FormKind::MdiFrame);
    setCaption("Rahmen");
    setBackColor(colors::ApplicationWorkspace);
    setClientSize(9000, 6000);
}

// A fixed-border MDI child of 3000 by 1500 that starts at 300, 150 and holds one text field.
frmTestChild::frmTestChild() : GlobalForm("frmTestChild") {
    setKind(FormKind::MdiChild);
    setBorderStyle(BorderStyle::FixedSingle);
    setMinMaxButtons(true, false);
    setClientSize(3000, 1500);
    setStartPosition(300, 150);
    setCaption("Kind");
    txtField.place(120, 120, 1500, 300);
}
