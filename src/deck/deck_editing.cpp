// The deck in the deck builder: its list with counts and strength, adding and
// removing cards, the leader, a new deck.
#include <algorithm>

#include "common/sorted_rows.h"
#include "deck/deck_entries.h"
#include "deck/deck_list.h"
#include "deck/deck_strength.h"
#include "deck/frmDeckbuilder.h"
#include "deck/group_options.h"
#include "gamedata/card_line.h"
#include "platform/text.h"

using namespace platform;

void frmDeckbuilder::subFuelleDeckliste(int intFilter) {
    const int group = checkedGroup(optDeck, intFilter);
    Label* counts[kKartengruppen] = {&Label25, &Label26, &Label27, &Label28,
                                     &Label29, &Label30, &Label31};
    if (isEmptyDeck(arrDeck)) {
        lstDeck.clear();
        for (Label* count : counts) count->setCaption("0");
        lblDeckstaerke.setCaption("0");
        return;
    }
    const std::vector<int> cardLines = entryCardLines(arrKarten, arrDeck);
    std::vector<ListRow> rows;
    for (std::string& row : deckRows(arrKarten, arrDeck, cardLines, static_cast<int16_t>(group)))
        rows.push_back({std::move(row)});
    sortInListOrder(rows);
    lstDeck.setRows(std::move(rows));
    const GroupCounts perGroup = deckCounts(arrKarten, arrDeck, cardLines);
    for (std::size_t i = 0; i < perGroup.size(); ++i)
        counts[i]->setCaption(cstr(static_cast<long long>(perGroup[i])));
    lblDeckstaerke.setCaption(cstr(static_cast<long long>(deckStrength(arrKarten, cardLines))));
}

int16_t frmDeckbuilder::fctDeckstaerke() const {
    if (isEmptyDeck(arrDeck)) return 0;
    return deckStrength(arrKarten, entryCardLines(arrKarten, arrDeck));
}

std::optional<int16_t> frmDeckbuilder::fctReturnArrayKategorie(std::string_view strNummer) const {
    return cardType(cardLineOrFirst(strNummer.substr(0, 4)));
}

std::optional<int16_t> frmDeckbuilder::fctReturnArrayMaxAnzahl(std::string_view strNummer) const {
    return cardMaxCount(cardLineOrFirst(strNummer.substr(0, 4)));
}

void frmDeckbuilder::optDeck_Click(int Index) {
    subFuelleDeckliste(Index);
}

// A deck of as many entries as a deck file may hold takes no further card.
void frmDeckbuilder::Command2_Click() {
    const int row = lstKartenliste.listIndex();
    if (row < 0) return;
    if (entryCount(arrDeck) >= kMostDeckEntries) {
        msgBox(mostDeckEntriesText() + " Die Karte wurde nicht aufgenommen.");
        return;
    }
    const std::string& line = cardLineOrFirst(left(lstKartenliste.list(row), 4));
    addEntry(arrDeck,
             plainEntry(cardField(line, card_field::Nummer), cardField(line, card_field::Name)));
    subFuelleDeckliste(0);
}

void frmDeckbuilder::lstKartenliste_DblClick() {
    Command2_Click();
}

// Removes the entry the selected row shows: the leader when the row is the
// leader's, otherwise a plain copy of the card.
void frmDeckbuilder::Command1_Click() {
    const int row = lstDeck.listIndex();
    if (row < 0) return;
    const std::string shown = lstDeck.list(row);
    const std::string id = left(shown, 4);
    std::optional<std::size_t> entry = firstEntryOf(arrDeck, id, isLeader(shown));
    if (!entry) entry = firstEntryOf(arrDeck, id);
    if (entry) subEntferneDeckEintrag(static_cast<int>(*entry));
    lstDeck.removeItem(row);
    subFuelleDeckliste(0);
}

void frmDeckbuilder::lstDeck_DblClick() {
    Command1_Click();
}

void frmDeckbuilder::subEntferneDeckEintrag(int intIndex) {
    if (intIndex >= 0) removeEntry(arrDeck, static_cast<std::size_t>(intIndex));
}

void frmDeckbuilder::cmdAnfuehrer_Click() {
    const int row = lstDeck.listIndex();
    if (row < 0) {
        msgBox("Bitte erst eine Karte auswählen."_cp);
        return;
    }
    const std::string id = left(lstDeck.list(row), 4);
    // A card the catalogue lacks passes the hero test.
    const int line = fctFindeKarte(id);
    if (line >= 0) {
        const std::optional<double> type =
            fieldNumber(cardField(arrKarten[static_cast<std::size_t>(line)], card_field::Typ));
        if (!type || (*type != 1 && *type != 2)) {
            msgBox("Nur Helden können zum Anführer gemacht werden."_cp);
            return;
        }
    }
    const std::optional<std::size_t> entry = firstEntryOf(arrDeck, id);
    if (!entry) {
        msgBox("Fehler: Karte nicht gefunden.");
        return;
    }
    if (!makeLeader(arrDeck, *entry)) return;
    subFuelleDeckliste(0);
}

void frmDeckbuilder::cmdNeu_Click() {
    lstDeck.clear();
    cboModus.setListIndex(0);
    cboVerwendung.setListIndex(0);
    arrDeck = {""};
    txtName.setText("");
    txtBeschreibung.setText("");
    txtID.setText(newDeckId());
    subFuelleDeckliste(0);
}

std::string frmDeckbuilder::fctKartenName(std::string_view strID) const {
    const int line = fctFindeKarte(std::string(strID));
    if (line < 0) return {};
    return std::string(cardField(arrKarten[static_cast<std::size_t>(line)], card_field::Name));
}

std::string frmDeckbuilder::fctAnzahlImDeck(std::string_view strID) const {
    return cstr(static_cast<long long>(countEntries(arrDeck, strID)));
}
