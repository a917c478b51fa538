#include "deck/frmDeckDetailInfo.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "deck/card_groups.h"
#include "deck/card_row.h"
#include "deck/column_headings.h"
#include "deck/frmDeckbuilder.h"
#include "deck/group_options.h"
#include "deck/kind_statistic.h"
#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"
#include "platform/filesystem.h"
#include "platform/text.h"

using namespace platform;

namespace {

// The deck builder's deck list, or nothing while the deck builder is not
// loaded: the view does not load it again behind the user's back.
const ItemList* deckListRows() {
    frmDeckbuilder& builder = frmDeckbuilder::instance();
    return builder.isLoaded() ? &builder.lstDeck.rows() : nullptr;
}

}  // namespace

void frmDeckDetailInfo::Form_Load() {
    bolSortiert_ = false;
    readHeadingPositions(lblueberschrifft);
    subLeseDeckKarten();
    if (lstKartenliste.listCount() > 0) lstKartenliste.setListIndex(0);
    subZeigeStatistik();
}

frmDeckDetailInfo::IdRuns frmDeckDetailInfo::deckListIds() {
    IdRuns runs;
    const ItemList* rows = deckListRows();
    if (rows == nullptr) return runs;
    runs.runOfRow.reserve(static_cast<std::size_t>(rows->count()));
    for (int row = 0; row < rows->count(); ++row) {
        const std::string_view id = cardId(rows->row(row).text);
        if (runs.ids.empty() || id != runs.ids.back()) runs.ids.push_back(id);
        runs.runOfRow.push_back(runs.ids.size() - 1);
    }
    return runs;
}

// Keeps the catalogue's lines of the deck list's cards. The row of each
// card's first stored line, and the kinds, are read while the line is at hand.
void frmDeckDetailInfo::subLeseDeckKarten() {
    const IdRuns runs = deckListIds();
    deckIds_.clear();
    deckIds_.reserve(runs.ids.size());
    for (const std::string_view id : runs.ids) deckIds_.try_emplace(std::string(id), -1);
    Catalogue catalogue = readCatalogue(catalogueFolder(programFolder()));
    arrDeckKarten.clear();
    kindCounts_ = {};
    std::vector<std::optional<std::string>> rowOfLine;
    arrDeckKarten.reserve(runs.ids.size());
    rowOfLine.reserve(runs.ids.size());
    for (std::string& line : catalogue.lines) {
        if (line.size() < 5 || !fctKarteImDeck(cardField(line, card_field::Nummer))) continue;
        // The first stored line of an id, found by the line's first four characters.
        const auto card = deckIds_.find(cardId(line));
        const bool first = card != deckIds_.end() && card->second < 0;
        if (first) card->second = static_cast<int>(arrDeckKarten.size());
        rowOfLine.push_back(first ? std::optional(cardListRowOrBlanks(line)) : std::nullopt);
        countKind(kindCounts_, line);
        arrDeckKarten.push_back(std::move(line));
    }
    if (arrDeckKarten.empty()) arrDeckKarten.emplace_back();
    std::vector<int> runLines;
    runLines.reserve(runs.ids.size());
    for (const std::string_view id : runs.ids) runLines.push_back(deckIds_.find(id)->second);
    listDeckRows(0, runs, runLines, rowOfLine);
    reportUnreadableCatalogueFiles(catalogue.unreadable);
}

bool frmDeckDetailInfo::fctKarteImDeck(std::string_view strID) const {
    return deckIds_.contains(cardId(strID));
}

void frmDeckDetailInfo::subFuelleDetailliste(int intFilter) {
    const IdRuns runs = deckListIds();
    std::vector<std::optional<std::string>> rowOfLine;
    listDeckRows(intFilter, runs, findCardLines(arrDeckKarten, runs.ids), rowOfLine);
}

void frmDeckDetailInfo::listDeckRows(int intFilter, const IdRuns& runs,
                                     const std::vector<int>& runLines,
                                     std::vector<std::optional<std::string>>& rowOfLine) {
    lstKartenliste.clear();
    if (arrDeckKarten[0].empty()) return;

    // Each deck row with the stored line of its card; a row whose card has no
    // stored line (the deck changed after the view loaded) shows its id alone,
    // among all cards only, after the others.
    const std::size_t noLine = arrDeckKarten.size();
    std::vector<std::pair<std::size_t, std::size_t>> shown;  // stored line, deck row
    shown.reserve(runs.runOfRow.size());
    for (std::size_t row = 0; row < runs.runOfRow.size(); ++row) {
        const int line = runLines[runs.runOfRow[row]];
        shown.emplace_back(line < 0 ? noLine : static_cast<std::size_t>(line), row);
    }
    if (bolSortiert_)
        std::stable_sort(shown.begin(), shown.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

    // The copies of a card share their row.
    rowOfLine.resize(arrDeckKarten.size());
    std::vector<ItemList::Row> rows;
    rows.reserve(shown.size());
    for (const auto& [line, row] : shown) {
        if (line == noLine) {
            if (intFilter == 0) rows.push_back({std::string(runs.ids[runs.runOfRow[row]])});
            continue;
        }
        const std::string& stored = arrDeckKarten[line];
        if (intFilter != 0) {
            const std::optional<int16_t> type = cardType(stored);
            if (!type || !fctKarteInGruppe(static_cast<int16_t>(intFilter), *type)) continue;
        }
        if (!rowOfLine[line]) rowOfLine[line] = cardListRowOrBlanks(stored);
        rows.push_back({*rowOfLine[line]});
    }
    lstKartenliste.setRows(std::move(rows));
}

void frmDeckDetailInfo::optKarten_Click(int Index) {
    subFuelleDetailliste(Index);
}

void frmDeckDetailInfo::lblueberschrifft_Click(int Index) {
    if (Index >= 0 && Index < kCardColumnCount) subSortiereDeckKarten(kCardColumns[Index].field);
}

void frmDeckDetailInfo::subSortiereDeckKarten(int intFeld) {
    bolSortiert_ = true;
    sortCardList(*this, arrDeckKarten, intFeld,
                 [this] { subFuelleDetailliste(checkedGroup(optKarten, 0)); });
}

// The card of the selected row: its first stored line; a row of a card added
// to the deck since the view loaded has none and shows its id alone.
void frmDeckDetailInfo::lstKartenliste_Click() {
    const int row = lstKartenliste.listIndex();
    if (row < 0) return;
    showCard(cardPanel, arrDeckKarten, left(lstKartenliste.list(row), 4), SfText::FirstPartOnly);
}

void frmDeckDetailInfo::subZeigeStatistik() {
    const KindCounts& counts = kindCounts_;
    for (int kind = 1; kind < kKindCodes; ++kind)
        lblAnzahlGeschlecht[kind - 1].setCaption(cstr(static_cast<long long>(counts[kind])));
    lblAnzahlGeschlecht[kKindCodes - 1].setCaption(cstr(static_cast<long long>(counts[0])));
}

void frmDeckDetailInfo::cmdExit_Click() {
    unload();
}
