// The deck in the deck builder: its list with counts and strength, adding and
// removing cards, the leader, a new deck.

#include "common/sorted_rows.h"
#include "deck/deck_entries.h"
#include "deck/deck_list.h"
#include "deck/frmDeckbuilder.h"
#include "deck/group_options.h"
#include "gamedata/card_line.h"
#include "platform/collation.h"
#include "platform/text.h"

using namespace platform;

namespace {

// A leader change that rewrites more rows than this rebuilds the list.
constexpr std::size_t kMostRewrittenRows = 16;

// Whether the rows that compare equal to the row at `at` all have its text:
// then any of them is as good as another, and their entries' order tells
// nothing.
bool onlyTheSameAmongEqualRows(const ItemList& rows, int at) {
    const std::string_view text = rows.row(at).text;
    for (const int step : {-1, 1})
        for (int other = at + step; other >= 0 && other < rows.count(); other += step) {
            const std::string_view beside = rows.row(other).text;
            if (compareListText(beside, text) != 0) break;
            if (beside != text) return false;
        }
    return true;
}

// Removes a row of exactly this text, the one at `preferred` when it is one.
// False when there is none, or when rows that compare equal to it differ from
// it: which of its rows an entry has then depends on the entries' order.
bool removeRowOf(ItemList& rows, const std::string& text, int preferred = -1) {
    const ItemList& shown = rows;
    int at = preferred;
    if (at < 0 || at >= shown.count() || shown.row(at).text != text)
        at = shown.findFirst([&text](const ItemList::RowView& row) { return row.text == text; });
    if (at < 0 || !onlyTheSameAmongEqualRows(shown, at)) return false;
    rows.removeAt(at);
    return true;
}

// Inserts the row after every row that compares equal to it. That is its
// place in a list rebuilt in deck order when those rows all have its text;
// false when one of them differs.
bool insertAmongEqualRows(ItemList& rows, std::string text) {
    const int at = rows.insertSorted(std::move(text));
    return onlyTheSameAmongEqualRows(rows, at);
}

}  // namespace

void frmDeckbuilder::subFuelleDeckliste(int intFilter) {
    const int16_t group = deckGroup(intFilter);
    shownDeck_.make(arrKarten, arrDeck);
    std::vector<ListRow> rows;
    for (std::string& row : shownDeck_.rows(arrKarten, group)) rows.push_back({std::move(row)});
    sortInListOrder(rows);
    lstDeck.setRows(std::move(rows));
    showDeckCounts(group);
}

void frmDeckbuilder::showDeckCounts(int16_t group) {
    Label* const counts[kKartengruppen] = {&Label25, &Label26, &Label27, &Label28,
                                           &Label29, &Label30, &Label31};
    const GroupCounts perGroup = shownDeck_.counts();
    for (std::size_t i = 0; i < perGroup.size(); ++i)
        counts[i]->setCaption(cstr(static_cast<long long>(perGroup[i])));
    lblDeckstaerke.setCaption(cstr(static_cast<long long>(shownDeck_.strength())));
    shownDeck_.shownAs(group, lstDeck.rows().revision());
}

int16_t frmDeckbuilder::deckGroup(int intFilter) const {
    return static_cast<int16_t>(checkedGroup(optDeck, intFilter));
}

bool frmDeckbuilder::deckListShowsDeck(int16_t group) const {
    return shownDeck_.stillShown(arrDeck, group, lstDeck.rows().revision());
}

bool frmDeckbuilder::editDeckList(int16_t group, const std::function<bool(ItemList&)>& edit) {
    bool edited = false;
    lstDeck.editRows([&](ItemList& rows) { edited = edit(rows); });
    if (!edited) return false;
    showDeckCounts(group);
    return true;
}

int16_t frmDeckbuilder::fctDeckstaerke() const {
    ShownDeck deck;
    deck.make(arrKarten, arrDeck);
    return deck.strength();
}

std::optional<int16_t> frmDeckbuilder::fctReturnArrayKategorie(std::string_view strNummer) const {
    return cardType(cardLineOrFirst(strNummer.substr(0, 4)));
}

std::optional<int16_t> frmDeckbuilder::fctReturnArrayMaxAnzahl(std::string_view strNummer) const {
    return cardMaxCount(cardLineOrFirst(strNummer.substr(0, 4)));
}

// A click on the option already shown would list the same rows again: it
// only takes the selection away, as a rebuild does.
void frmDeckbuilder::optDeck_Click(int Index) {
    const int16_t group = deckGroup(Index);
    if (deckListShowsDeck(group) && editDeckList(group, [](ItemList&) { return true; })) return;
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
    const std::string id = left(lstKartenliste.list(row), 4);
    const int found = fctFindeKarte(id);
    const std::string& line = arrKarten[found < 0 ? 0 : static_cast<std::size_t>(found)];
    const int16_t group = deckGroup(0);
    const bool listed = deckListShowsDeck(group);
    addEntry(arrDeck,
             plainEntry(cardField(line, card_field::Nummer), cardField(line, card_field::Name)));
    if (listed) {
        // The entry's card is the line found, unless the entry's id reads otherwise.
        const std::string entryId(cardId(arrDeck.back()));
        shownDeck_.add(arrKarten, arrDeck.back(),
                       found >= 0 && entryId == id ? found : fctFindeKarte(entryId));
        const std::size_t added = shownDeck_.size() - 1;
        // The new entry is the deck's last: its row follows the rows equal to it.
        if (editDeckList(group, [&](ItemList& rows) {
                if (shownDeck_.listedIn(added, group))
                    rows.insertSorted(shownDeck_.row(arrKarten, added));
                return true;
            }))
            return;
    }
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
    const int16_t group = deckGroup(0);
    const bool listed = deckListShowsDeck(group);
    std::optional<std::string> removedRow;
    if (entry) {
        if (listed && shownDeck_.listedIn(*entry, group))
            removedRow = shownDeck_.row(arrKarten, *entry);
        subEntferneDeckEintrag(static_cast<int>(*entry));
        shownDeck_.remove(*entry);
    }
    if (listed && editDeckList(group, [&](ItemList& rows) {
            return !removedRow || removeRowOf(rows, *removedRow, row);
        }))
        return;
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
    const int16_t group = deckGroup(0);
    const bool listed = deckListShowsDeck(group);
    if (!makeLeader(arrDeck, *entry)) return;
    if (!listed || !rewriteLeaderRows(group)) subFuelleDeckliste(0);
}

// The entries whose leader mark changed show the other mark in their rows.
bool frmDeckbuilder::rewriteLeaderRows(int16_t group) {
    const std::vector<std::size_t> changed = shownDeck_.leaderMarksChanged(arrDeck);
    if (changed.size() > kMostRewrittenRows) return false;
    std::vector<std::string> removed, inserted;
    for (const std::size_t index : changed) {
        const bool listed = shownDeck_.listedIn(index, group);
        if (listed) removed.push_back(shownDeck_.row(arrKarten, index));
        shownDeck_.setLeader(index, isLeader(arrDeck[index]));
        if (listed) inserted.push_back(shownDeck_.row(arrKarten, index));
    }
    return editDeckList(group, [&](ItemList& rows) {
        for (const std::string& row : removed)
            if (!removeRowOf(rows, row)) return false;
        for (std::string& row : inserted)
            if (!insertAmongEqualRows(rows, std::move(row))) return false;
        return true;
    });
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
