#include "deck/frmDeckDetailInfo.h"

#include <algorithm>
#include <optional>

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

// The card ids that the rows of the deck builder's deck list begin with, in
// row order. None while the deck builder is not loaded: the view does not load
// it again behind the user's back.
std::vector<std::string> deckListIds() {
    frmDeckbuilder& builder = frmDeckbuilder::instance();
    if (!builder.isLoaded()) return {};
    std::vector<std::string> ids;
    const int rows = builder.lstDeck.listCount();
    ids.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) ids.push_back(left(builder.lstDeck.list(row), 4));
    return ids;
}

}  // namespace

void frmDeckDetailInfo::Form_Load() {
    bolSortiert_ = false;
    readHeadingPositions(lblueberschrifft);
    subLeseDeckKarten();
    if (lstKartenliste.listCount() > 0) lstKartenliste.setListIndex(0);
    subZeigeStatistik();
}

void frmDeckDetailInfo::subLeseDeckKarten() {
    const std::vector<std::string> ids = deckListIds();
    deckIds_ = std::unordered_set<std::string>(ids.begin(), ids.end());
    Catalogue catalogue = readCatalogue(catalogueFolder(programFolder()));
    arrDeckKarten.clear();
    for (std::string& line : catalogue.lines)
        if (line.size() >= 5 && fctKarteImDeck(cardField(line, card_field::Nummer)))
            arrDeckKarten.push_back(std::move(line));
    if (arrDeckKarten.empty()) arrDeckKarten.emplace_back();
    subFuelleDetailliste(0);
    reportUnreadableCatalogueFiles(catalogue.unreadable);
}

bool frmDeckDetailInfo::fctKarteImDeck(std::string_view strID) const {
    return deckIds_.count(std::string(cardId(strID))) != 0;
}

void frmDeckDetailInfo::subFuelleDetailliste(int intFilter) {
    lstKartenliste.clear();
    if (arrDeckKarten[0].empty()) return;
    const std::vector<std::string> ids = deckListIds();
    const std::vector<int> lines =
        findCardLines(arrDeckKarten, std::vector<std::string_view>(ids.begin(), ids.end()));

    // Each deck row with the stored line of its card; a row whose card has no
    // stored line (the deck changed after the view loaded) shows its id alone,
    // among all cards only, after the others.
    const std::size_t noLine = arrDeckKarten.size();
    std::vector<std::pair<std::size_t, std::size_t>> shown;  // stored line, deck row
    shown.reserve(ids.size());
    for (std::size_t row = 0; row < ids.size(); ++row)
        shown.emplace_back(lines[row] < 0 ? noLine : static_cast<std::size_t>(lines[row]), row);
    if (bolSortiert_)
        std::stable_sort(shown.begin(), shown.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

    // The copies of a card share their row.
    std::vector<std::optional<std::string>> rowOfLine(arrDeckKarten.size());
    std::vector<ItemList::Row> rows;
    rows.reserve(shown.size());
    for (const auto& [line, row] : shown) {
        if (line == noLine) {
            if (intFilter == 0) rows.push_back({ids[row]});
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
    const KindCounts counts = kindCounts(arrDeckKarten);
    for (int kind = 1; kind < kKindCodes; ++kind)
        lblAnzahlGeschlecht[kind - 1].setCaption(cstr(static_cast<long long>(counts[kind])));
    lblAnzahlGeschlecht[kKindCodes - 1].setCaption(cstr(static_cast<long long>(counts[0])));
}

void frmDeckDetailInfo::cmdExit_Click() {
    unload();
}
