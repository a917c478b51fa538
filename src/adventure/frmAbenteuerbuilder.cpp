#include "adventure/frmAbenteuerbuilder.h"

#include <limits>

#include "adventure/reward_cards.h"
#include "adventure/sorted_rows.h"
#include "deck/card_catalogue.h"
#include "platform/convert.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "preview/frmVorschau.h"

using namespace platform;

namespace {

// The row of a section loaded with the number 0 (an empty table saved).
constexpr std::string_view kEmptySectionKey = "0;  ";

bool fitsInt16(double value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

// Selects the last row whose text equals the target exactly, else row 0.
void selectTarget(ComboBox& box, const std::string& target) {
    const int match =
        lastRowWhere(box, [&](const ItemList::Row& row) { return row.text == target; });
    box.setListIndex(match < 0 ? 0 : match);
}

// Selects the last row whose card number, as decimal text, equals the stored
// reward; both sides without blanks. Else the empty row 0.
void selectReward(ComboBox& box, const std::string& reward) {
    const std::string wanted = trim(reward);
    int match = -1;
    if (isNumeric(wanted)) {
        // Only a number in its own decimal form can equal a row's card number.
        const double value = toDouble(wanted);
        if (value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max() &&
            cstr(static_cast<long long>(value)) == wanted) {
            const auto number = static_cast<int32_t>(value);
            match = lastRowWhere(box, [&](const ItemList::Row& row) { return row.data == number; });
        }
    }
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
    // whole part is 1 or more.
    const std::string& weiter = section.ZielWeiter;
    auto answerLeads = [&](const std::string& target) {
        return !duel && isNumeric(target) && intFloor(toDouble(target)) > 0;
    };
    preview.imgWeiter.setVisible(isNumeric(weiter) && toDouble(weiter) > 0);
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
    fillRewardLists();
    subFuelleZiele();
}

// Every reward list offers the empty row (no reward, card number 0) and every
// card of the catalogue; the catalogue is read once for all six.
void frmAbenteuerbuilder::fillRewardLists() {
    std::vector<ListRow> rows{ListRow{"", 0}};
    std::vector<ListRow> cards = readRewardCards(catalogueFolder(programFolder()));
    rows.insert(rows.end(), std::make_move_iterator(cards.begin()),
                std::make_move_iterator(cards.end()));
    sortInListOrder(rows);
    for (ComboBox* box : {&cboBelohnung1, &cboBelohnung2, &cboBelohnung3, &cboBelohnung4,
                          &cboBelohnung5, &cboBelohnung6})
        box->setRows(rows);
}

void frmAbenteuerbuilder::subFuelleZiele() {
    std::vector<ListRow> targets{ListRow{"0"}};
    if (arrAbschnitte)
        for (const typAbschnitt& section : *arrAbschnitte)
            targets.push_back(ListRow{cstr(static_cast<long long>(section.Nummer))});
    std::vector<ListRow> weiter = targets;
    weiter.insert(weiter.begin() + 1, ListRow{"Ende"});
    sortInListOrder(targets);
    sortInListOrder(weiter);
    cboWeiter.setRows(weiter);
    for (ComboBox* box : {&cboA, &cboB, &cboC, &cboD}) box->setRows(targets);
}

// Shows the section of the selected row. Rows that name no section the
// display can show (no row selected, the empty section's row, a key that is
// no number or lies outside the 16-bit range) change nothing.
void frmAbenteuerbuilder::lstKnoten_Click() {
    const int row = lstKnoten.listIndex();
    if (row < 0) return;
    const std::string key = left(lstKnoten.list(row), 4);
    if (key == kEmptySectionKey) return;
    if (intAnzahlAbschnitte == 0) return;
    if (!isNumeric(key) || !fitsInt16(intFloor(toDouble(key)))) return;
    const int16_t index = fctFindeKnoten(key);
    if (index < 0 || !arrAbschnitte || index >= static_cast<int>(arrAbschnitte->size())) return;
    const typAbschnitt section = (*arrAbschnitte)[index];
    if (!fitsInt16(section.Nummer)) return;

    showSection(section);
    if (frmVorschau::instance().bolGeladen) showInPreview(frmVorschau::instance(), section);
    intAktuelleNummer = static_cast<int16_t>(section.Nummer);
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
    if (!arrAbschnitte) return 0;
    const std::vector<typAbschnitt>& sections = *arrAbschnitte;
    for (std::size_t index = 0; index < sections.size(); ++index)
        if (sections[index].Nummer == number) return static_cast<int16_t>(index);
    return 0;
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
