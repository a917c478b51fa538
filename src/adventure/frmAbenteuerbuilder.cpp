#include "adventure/frmAbenteuerbuilder.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "adventure/reward_cards.h"
#include "common/sorted_rows.h"
#include "gamedata/card_catalogue.h"
#include "platform/convert.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "preview/frmVorschau.h"

using namespace platform;

namespace {

bool fitsInt16(double value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

// Selects the last row whose text equals the target exactly, else row 0.
void selectTarget(ComboBox& box, const std::string& target) {
    const int match = lastRowWithText(box, target);
    box.setListIndex(match < 0 ? 0 : match);
}

// Selects the last row whose card number, written as decimal text, equals the
// stored reward; both without blanks at their ends. Else the empty row 0. A
// text comparison cannot fail, whatever the reward holds.
void selectReward(ComboBox& box, const std::string& reward) {
    const std::string wanted = trim(reward);
    int32_t number = 0;
    const char* end = wanted.data() + wanted.size();
    const auto read = std::from_chars(wanted.data(), end, number);
    // Only the decimal text of a 32-bit number can equal a row's card number.
    const bool decimal =
        read.ec == std::errc() && read.ptr == end && cstr(static_cast<long long>(number)) == wanted;
    const int match = decimal ? lastRowWithData(box, number) : -1;
    box.setListIndex(match < 0 ? 0 : match);
}

// A stored position outside the list shows no selection.
void selectPosition(ComboBox& box, int16_t position) {
    box.setListIndex(position >= 0 && position < box.listCount() ? position : -1);
}

// The open preview shows the section as well: its texts, and the link images
// of the links the section has. A duel section is left through the duel's
// image, not through answers A to C.
void showInPreview(frmVorschau& preview, const typAbschnitt& section) {
    preview.lblUeberschrift.setCaption(section.Ueberschrift);
    preview.txtAbschnitt.setText(replace(section.Story, "\n", "\r\n"));
    preview.txtAuswahlA.setText(section.AuswahlA);
    preview.txtAuswahlB.setText(section.AuswahlB);
    preview.txtAuswahlC.setText(section.AuswahlC);
    preview.txtAuswahlD.setText(section.AuswahlD);

    const bool duel = !section.Spielerdeck.empty() && section.Spielerdeck != "0";
    // "Weiter" shows for any number above 0, an answer for a number whose
    // whole part is 1 or more; a number too large for the runtime is no error.
    const std::string& weiter = section.ZielWeiter;
    auto answerLeads = [&](const std::string& target) {
        const std::optional<double> value = numericValue(target);
        return !duel && value && intFloor(*value) > 0;
    };
    const std::optional<double> weiterValue = numericValue(weiter);
    preview.imgWeiter.setVisible(weiterValue && *weiterValue > 0);
    preview.imgA.setVisible(answerLeads(section.ZielA));
    preview.imgB.setVisible(answerLeads(section.ZielB));
    preview.imgC.setVisible(answerLeads(section.ZielC));
    preview.imgDuell.setVisible(duel);
    preview.imgBeenden.setVisible(weiter == "Ende");
}

}  // namespace

void frmAbenteuerbuilder::Form_Load() {
    bolTeammitglied = false;
    tabSammel.setTab(2);
    intAnzahlAbschnitte = 0;
    arrAbschnitte.reset();
    cboFlag.setListIndex(0);
    const std::vector<CatalogueFailure> skipped = fillRewardLists();
    subFuelleZiele();
    // Told once the window is complete.
    reportUnreadableCatalogueFiles(skipped);
}

// Every reward list offers the empty row (no reward, card number 0) and every
// card of the catalogue; the catalogue is read once for all six, and the six
// share one store of its rows. A file that cannot be read is skipped, and the
// editor opens with the others; the result names the skipped files.
std::vector<CatalogueFailure> frmAbenteuerbuilder::fillRewardLists() {
    RewardCards catalogue = readRewardCards(catalogueFolder(programFolder()));
    std::vector<ListRow> rows{ListRow{"", 0}};
    rows.insert(rows.end(), std::make_move_iterator(catalogue.cards.begin()),
                std::make_move_iterator(catalogue.cards.end()));
    sortInListOrder(rows);
    ItemList shared;
    shared.assign(std::move(rows));
    for (ComboBox* box : {&cboBelohnung1, &cboBelohnung2, &cboBelohnung3, &cboBelohnung4,
                          &cboBelohnung5, &cboBelohnung6})
        box->setRows(shared);
    return std::move(catalogue.unreadable);
}

void frmAbenteuerbuilder::subFuelleZiele() {
    std::vector<ListRow> targets{ListRow{"0"}};
    if (arrAbschnitte)
        for (const typAbschnitt& section : *arrAbschnitte)
            targets.push_back(ListRow{cstr(static_cast<long long>(section.Nummer))});
    sortInListOrder(targets);
    // "Ende" goes after the rows equal to it, as if added after "0" and sorted
    // with the numbers, which never equal it.
    std::vector<ListRow> weiter = targets;
    const ListRow ende{"Ende"};
    weiter.insert(std::upper_bound(weiter.begin(), weiter.end(), ende, inListOrder), ende);
    cboWeiter.setRows(std::move(weiter));
    // The four answer lists share one store of their rows.
    ItemList shared;
    shared.assign(std::move(targets));
    for (ComboBox* box : {&cboA, &cboB, &cboC, &cboD}) box->setRows(shared);
}

// Shows the section of the selected row and makes it current. A row that
// names no section the editor can show empties the fields instead, so the
// fields never show one section while edits go to another; an error while
// the fields are written does the same. With no row selected nothing changes.
void frmAbenteuerbuilder::lstKnoten_Click() {
    const int row = lstKnoten.listIndex();
    if (row < 0) return;
    const int index = sectionIndexOfRow(row);
    if (index < 0) return showNoSection();
    const typAbschnitt section = (*arrAbschnitte)[index];

    sectionInFields_ = false;
    try {
        showSection(section);
    } catch (...) {
        showNoSection();
        throw;
    }
    intAktuelleNummer = static_cast<int16_t>(section.Nummer);
    sectionInFields_ = true;
    if (frmVorschau::instance().bolGeladen) showInPreview(frmVorschau::instance(), section);
}

// A row stands for the section whose number stands before its first "; ":
// the first four characters of a row made from a four-digit number, "0" of
// the row of the empty section an empty adventure saves. The index of the
// first section with that number, or -1 when none has it or the number does
// not fit intAktuelleNummer.
int frmAbenteuerbuilder::sectionIndexOfRow(int row) {
    if (intAnzahlAbschnitte == 0 || !arrAbschnitte) return -1;
    const std::string key = left(lstKnoten.list(row), 4);
    const std::optional<double> value = numericValue(key.substr(0, key.find(';')));
    if (!value || !fitsInt16(intFloor(*value))) return -1;
    return arrAbschnitte->firstIndexOf(intFloor(*value));
}

// The fields as they stand before any section is shown; edits go nowhere
// until a section is shown again.
void frmAbenteuerbuilder::showNoSection() {
    sectionInFields_ = false;
    txtNummer.setText("0");
    for (TextBox* box : {&txtUeberschrift, &txtKommentar, &txtScript, &txtMedaillen, &txtAuswahlA,
                         &txtAuswahlB, &txtAuswahlC, &txtAuswahlD, &txtStory, &txtSpielerdeck,
                         &txtGegnerdeck, &txtBild, &txtHintergrund})
        box->setText("");
    for (ComboBox* box : {&cboFlag, &cboA, &cboB, &cboC, &cboD, &cboWeiter, &cboBelohnung1,
                          &cboBelohnung2, &cboBelohnung3, &cboBelohnung4, &cboBelohnung5,
                          &cboBelohnung6, &cboVerhalten, &cboSchwierigkeit})
        box->setListIndex(-1);
    chkEndeSieg.setValue(0);
    chkEndeNiederlage.setValue(0);
}

void frmAbenteuerbuilder::showSection(const typAbschnitt& section) {
    txtNummer.setText(cstr(static_cast<long long>(section.Nummer)));
    txtUeberschrift.setText(section.Ueberschrift);
    txtKommentar.setText(section.Kommentar);
    txtScript.setText(section.Script);
    txtMedaillen.setText(section.Medaillen);
    txtAuswahlA.setText(section.AuswahlA);
    txtAuswahlB.setText(section.AuswahlB);
    txtAuswahlC.setText(section.AuswahlC);
    txtAuswahlD.setText(section.AuswahlD);
    cboFlag.setListIndex(section.Flag == "1" ? 1 : 0);

    selectTarget(cboA, section.ZielA);
    selectTarget(cboB, section.ZielB);
    selectTarget(cboC, section.ZielC);
    selectTarget(cboD, section.ZielD);
    selectTarget(cboWeiter, section.ZielWeiter);

    txtStory.setText(section.Story);
    // The story commits rewrite this row, also when the text above was unchanged.
    intStoryZeile = static_cast<int16_t>(lstKnoten.listIndex());

    chkEndeSieg.setValue(section.Endtyp == 1 ? 1 : 0);
    chkEndeNiederlage.setValue(section.Endtyp == 2 ? 1 : 0);

    selectReward(cboBelohnung1, section.Belohnung1);
    selectReward(cboBelohnung2, section.Belohnung2);
    selectReward(cboBelohnung3, section.Belohnung3);
    selectReward(cboBelohnung4, section.Belohnung4);
    selectReward(cboBelohnung5, section.Belohnung5);
    selectReward(cboBelohnung6, section.Belohnung6);

    txtSpielerdeck.setText(section.Spielerdeck);
    txtGegnerdeck.setText(section.Gegnerdeck);
    selectPosition(cboVerhalten, section.Verhalten);
    selectPosition(cboSchwierigkeit, section.Schwierigkeit);
    txtBild.setText(section.Bild);
    txtHintergrund.setText(section.Hintergrund);
}

// The array index of the first section with the number, 0 when none has it,
// -1 while the adventure has no section. The number text may carry blanks and
// a fraction, which is cut off; a text that is no number is error 13.
int16_t frmAbenteuerbuilder::fctFindeKnoten(const std::string& strNummer) {
    if (intAnzahlAbschnitte == 0) return -1;
    const double number = intFloor(toDouble(strNummer));
    const int index = arrAbschnitte ? arrAbschnitte->firstIndexOf(number) : -1;
    return static_cast<int16_t>(index < 0 ? 0 : index);
}

void frmAbenteuerbuilder::subGibKnotenInfoZurueck(int16_t intIndex, std::string& strFlag,
                                                  std::string& strStory, std::string& strScript,
                                                  std::string& strDeck) {
    if (!arrAbschnitte || intIndex < 0 || intIndex >= static_cast<int>(arrAbschnitte->size()))
        raiseError(err::SubscriptOutOfRange);
    const typAbschnitt& section = (*arrAbschnitte)[intIndex];
    strFlag = section.Flag;
    strStory = section.Story;
    strScript = section.Script;
    strDeck = section.Spielerdeck;
}
