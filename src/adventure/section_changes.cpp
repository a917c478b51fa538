// Changes to the adventure as a whole: deleting and renumbering a section,
// starting a new adventure, closing the editor.
#include <string>
#include <string_view>
#include <vector>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/section_number.h"
#include "adventure/section_rows.h"
#include "common/sorted_rows.h"
#include "platform/convert.h"
#include "platform/text.h"

using namespace platform;

namespace {

// The selected row names no section the editor can show.
const std::string kNotShown = "Dieser Abschnitt kann nicht angezeigt und darum auch nicht "_cp;

bool userAgrees(const std::string& question) {
    return msgBox(question, MsgButtons::YesNo) == MsgResult::Yes;
}

}  // namespace

void frmAbenteuerbuilder::cmdAbschnittLoeschen_Click() {
    const int row = lstKnoten.listIndex();
    if (row < 0) {
        msgBox("Bitte zuerst einen Abschnitt aus der Liste auswählen."_cp);
        return;
    }
    // Only the section shown goes, never another: the lookup's fallback to
    // index 0 is no match.
    const int16_t index = shownSectionIndex();
    if (index < 0) {
        msgBox(kNotShown + "gelöscht werden."_cp);
        return;
    }
    // The question names the section by its number; for four-digit numbers
    // that is the row's key.
    const std::string number = cstr(static_cast<long long>(intAktuelleNummer));
    if (!userAgrees("Den Abschnitt " + number + " wirklich löschen?"_cp)) return;

    arrAbschnitte->erase(index);
    --intAnzahlAbschnitte;
    // Without sections the table keeps the one empty record of a new adventure.
    if (intAnzahlAbschnitte == 0) arrAbschnitte.emplace(1);
    lstKnoten.removeItem(row);
    subFuelleZiele();
    if (lstKnoten.listCount() > 0) lstKnoten.setListIndex(0);
}

// Leaving the number field gives the shown section the number typed there and
// rebuilds the list. A refused number is set back to the shown section's,
// except when another section already uses it.
void frmAbenteuerbuilder::txtNummer_LostFocus() {
    const auto refuse = [this](const std::string& message) {
        msgBox(message);
        txtNummer.setText(sectionInFields_ ? cstr(static_cast<long long>(intAktuelleNummer)) : "0");
    };
    if (lstKnoten.listIndex() < 0)
        return refuse("Bitte erst einen Abenteuerabschnitt auswählen."_cp);
    const int16_t shown = shownSectionIndex();
    if (shown < 0) return refuse(kNotShown + "umnummeriert werden.");
    const std::string typed = txtNummer.text();
    if (!isNumeric(typed)) return refuse("Bitte nur Nummern für die Abschnitte verwenden."_cp);
    if (typed.size() != 4 || !isSectionNumberText(typed))
        return refuse("Bitte vierstellige Nummern für die Abschnitte verwenden."_cp);

    const std::string numberText = trim(typed);
    const int32_t number = toInt32(numberText);
    const int inUse = arrAbschnitte->firstIndexOf(number);
    if (number != intAktuelleNummer && inUse >= 0 && inUse < intAnzahlAbschnitte) {
        msgBox("Die Nummer wird bereits verwendet. Bitte wähle eine andere."_cp);
        return;
    }
    arrAbschnitte->edit(shown, [number](typAbschnitt& section) { section.Nummer = number; });

    std::vector<ListRow> rows;
    rows.reserve(arrAbschnitte->size());
    for (const typAbschnitt& section : *arrAbschnitte)
        rows.push_back(ListRow{renumberedRow(section.Nummer, section.Story)});
    sortInListOrder(rows);
    lstKnoten.setRows(std::move(rows));
    subFuelleZiele();

    const std::string key = cstr(static_cast<long long>(number));
    const int found = lastRowWhere(
        lstKnoten, [&](const ItemList::RowView& row) { return row.text.substr(0, 4) == key; });
    if (found >= 0) lstKnoten.setListIndex(found);
    intStoryZeile = static_cast<int16_t>(found);
    intAktuelleNummer = toInt16(numberText);
}

void frmAbenteuerbuilder::cmdNeuesAbenteuer_Click() {
    if (!userAgrees("Sind sie sicher?")) return;
    lstKnoten.clear();
    txtNotizen.setText("");
    intAnzahlAbschnitte = 0;
    arrAbschnitte.emplace(1);
    // The link lists offer only their fixed rows, not the empty record's 0.
    cboWeiter.clear();
    cboWeiter.addItem("0");
    cboWeiter.addItem("Ende");
    for (ComboBox* box : {&cboA, &cboB, &cboC, &cboD}) {
        box->clear();
        box->addItem("0");
    }
    for (TextBox* box : {&txtAbenteuerName, &txtBeschreibung, &txtSpielerdeck, &txtGegnerdeck,
                         &txtUeberschrift, &txtStory, &txtHintergrund, &txtBild})
        box->setText("");
    lblUeberschrift.setCaption("Überschrift"_cp);
    txtAbschnitt.setText("Abschnittstext");
    for (TextBox* box : {&txtAuswahlA, &txtAuswahlB, &txtAuswahlC, &txtAuswahlD}) box->setText("");
    txtNummer.setText("1000");
    setCaption("Abenteuer Generator v1.0");
}

void frmAbenteuerbuilder::cmdExit_Click() {
    if (userAgrees("Sind sie sicher?")) unload();
}
