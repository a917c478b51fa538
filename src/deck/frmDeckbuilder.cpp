/*
 * Reads the catalogue into arrKarten when the window loads and lists it through
 * subFuelleKartenliste, for one card group at a time. A column sort reorders arrKarten and
 * rebuilds the list for the checked group. The selected row of either list shows its card in the
 * panel, found in arrKarten by the row's first four characters. The detail view opens only after
 * deck option 0 is set and pending events have run, because it reads lstDeck when it loads.
 */
#include "deck/frmDeckbuilder.h"

#include "deck/card_columns.h"
#include "deck/card_groups.h"
#include "deck/column_headings.h"
#include "deck/frmDeckDetailInfo.h"
#include "deck/frmMover.h"
#include "deck/group_options.h"
#include "gamedata/card_catalogue.h"
#include "platform/filesystem.h"
#include "platform/text.h"

using namespace platform;

void frmDeckbuilder::Form_Load() {
    bolTeammitglied = false;
    cboModus.setEnabled(false);
    readHeadingPositions(lblueberschrifft);
    cardPanel.lblBeschreibung.setCaption("Mitgefangene\r\nund Freundin\r\nYsmaras.");
    // The deck starts as one empty entry, which is the empty deck.
    arrDeck = {""};
    subLeseKartenliste();
}

void frmDeckbuilder::subLeseKartenliste() {
    const std::vector<CatalogueFailure> unreadable =
        arrKarten.readFolder(catalogueFolder(programFolder()));
    // A catalogue without lines still gets one empty line, so cardLineOrFirst's fallback to index
    // 0 always has a line to return.
    if (arrKarten.empty()) arrKarten.emplace_back();
    subFuelleKartenliste(0);
    reportUnreadableCatalogueFiles(unreadable);
}

int frmDeckbuilder::fctFindeKarte(const std::string& strID) const {
    return findCardLine(arrKarten, strID);
}

void frmDeckbuilder::subFuelleKartenliste(int intFilter) {
    std::vector<ItemList::Row> rows;
    rows.reserve(arrKarten.size());
    for (std::size_t line = 0; line < arrKarten.size(); ++line) {
        const std::optional<CatalogueLines::ListRow> row = arrKarten.listRow(line);
        // Lines that listRow cannot decode are left out; group 0 keeps every line that can be
        // decoded.
        if (!row) continue;
        if (intFilter == 0 || fctKarteInGruppe(static_cast<int16_t>(intFilter), row->Kartentyp))
            rows.push_back({std::string(row->Zeile)});
    }
    lstKartenliste.setRows(std::move(rows));
}

void frmDeckbuilder::optKarten_Click(int Index) {
    subFuelleKartenliste(Index);
}

void frmDeckbuilder::lblueberschrifft_Click(int Index) {
    if (Index >= 0 && Index < kCardColumnCount) subSortiereKartenliste(kCardColumns[Index].field);
}

void frmDeckbuilder::subSortiereKartenliste(int intFeld) {
    sortCardList(*this, arrKarten, intFeld,
                 [this] { subFuelleKartenliste(checkedGroup(optKarten, 0)); });
}

void frmDeckbuilder::lstKartenliste_Click() {
    showSelectedCard(lstKartenliste);
}

void frmDeckbuilder::lstDeck_Click() {
    showSelectedCard(lstDeck);
}

void frmDeckbuilder::showSelectedCard(const ListBox& list) {
    const int row = list.listIndex();
    if (row < 0) return;
    showCard(cardPanel, arrKarten, left(list.list(row), 4), SfText::BothParts);
}

const std::string& frmDeckbuilder::cardLineOrFirst(std::string_view id) const {
    const int found = fctFindeKarte(std::string(id));
    return arrKarten[found < 0 ? 0 : static_cast<std::size_t>(found)];
}

void frmDeckbuilder::cmdExit_Click() {
    // Unloads only on Yes; No leaves the window and the deck as they are.
    if (msgBox("Sind sie sicher?", MsgButtons::YesNo) == MsgResult::Yes) unload();
}

// Shows the whole deck, lets what is pending run, then opens the detail view,
// which reads the deck list when it loads.
void frmDeckbuilder::cmdDetailInfo_Click() {
    optDeck[0].setValue(true);
    doEvents();
    frmDeckDetailInfo::instance().show();
}

void frmDeckbuilder::Command3_Click() {
    frmMover::instance().show();
}
