/*
 * Shows the items the player carries in a list over a drawn backpack. On load it copies each
 * status entry that counts as an item, without its last four characters. The picture is drawn from
 * the design places of the list and the three images, so its frame and plates lie under them.
 * Image1 and Image2 step the selection up and down, and Image3 unloads the window.
 */
#include "preview/frmInventory.h"

#include <string>

#include "platform/text.h"
#include "preview/frmStati.h"
#include "preview/inventory_artwork.h"

using namespace platform;

namespace {

// An item is a status entry that holds "_inv" and "true" anywhere, in any case.
bool isItem(const std::string& entry) {
    // Lower-casing first makes both searches blind to case; an inStr result above zero means the
    // text was found.
    const std::string lower = lcase(entry);
    return inStr(lower, "_inv") > 0 && inStr(lower, "true") > 0;
}

}  // namespace

frmInventory::frmInventory() : GlobalForm("frmInventory") {
    setKind(FormKind::MdiChild);
    setBorderStyle(BorderStyle::None);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setClientSize(5280, 4995);
    setCaption("Ausrüstungsgegenstände"_cp);

    lstAusruestung.place(330, 660, 4605, 3660);
    lstAusruestung.setBackColor(colors::Blue);
    lstAusruestung.setForeColor(colors::White);
    lstAusruestung.setFont({"MS Sans Serif", 12, true});
    Image1.place(1140, 4440, 495, 465);
    Image2.place(600, 4470, 495, 435);
    Image3.place(3870, 4500, 615, 405);

    // Drawn once per run: the picture never changes.
    static const PicturePtr background =
        inventoryPicture({.width = 353,
                          .height = 334,
                          .list = drawing::pixelBoxOf(lstAusruestung),
                          .up = drawing::pixelBoxOf(Image1),
                          .down = drawing::pixelBoxOf(Image2),
                          .close = drawing::pixelBoxOf(Image3)});
    setPicture(background);

    Image1.onClick = [this] { Image1_Click(); };
    Image2.onClick = [this] { Image2_Click(); };
    Image3.onClick = [this] { Image3_Click(); };
}

void frmInventory::Form_Load() {
    ListBox& statis = frmStati::instance().lstStatis;
    for (int row = 0; row < statis.listCount(); ++row) {
        const std::string entry = statis.list(row);
        // Drops the last four characters: "Axt_inv; true", 13 characters long, is listed as its
        // first 9, "Axt_inv; ".
        if (isItem(entry)) lstAusruestung.addItem(left(entry, static_cast<long>(entry.size()) - 4));
    }
}

void frmInventory::Image1_Click() {
    // Row 0 and no selection (-1) both leave the selection where it is.
    if (lstAusruestung.listIndex() >= 1)
        lstAusruestung.setListIndex(lstAusruestung.listIndex() - 1);
}

void frmInventory::Image2_Click() {
    const int count = lstAusruestung.listCount();
    // With no selection, -1 + 1 is 0, so the first row gets selected; on the last row nothing
    // moves.
    if (count > 0 && lstAusruestung.listIndex() + 1 < count)
        lstAusruestung.setListIndex(lstAusruestung.listIndex() + 1);
}

void frmInventory::Image3_Click() {
    unload();
}
