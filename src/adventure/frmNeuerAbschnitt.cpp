/*
 * Sets up the new-section dialog and runs it. On load it proposes a free number and fills the
 * heading choices from the editor. OK hands the typed fields to the editor, which creates the
 * section. The editor's table decides which numbers are free, and the dialog closes only when the
 * editor reports the section made.
 */
#include "adventure/frmNeuerAbschnitt.h"

#include <cstdint>
#include <string>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/section_number.h"
#include "platform/convert.h"
#include "platform/forms/placement.h"
#include "platform/text.h"

using namespace platform;

namespace {

// Given to the four labels and two buttons by the caption loop; txtStory sets its own font.
const Font kCaptionFont{"MS Sans Serif", 8.25, true};

}  // namespace

frmNeuerAbschnitt::frmNeuerAbschnitt() : GlobalForm("frmNeuerAbschnitt") {
    setKind(FormKind::TopLevel);
    setBorderStyle(BorderStyle::FixedSingle);
    setMinMaxButtons(false, false);
    setClientSize(8025, 4455);
    setCaption("Neuer Abschnitt");

    struct Caption {
        CaptionedControl& control;
        std::string text;
    };
    for (const Caption& caption : {Caption{Label3, "Nummer:"}, Caption{Label11, "Überschrift:"_cp},
                                   Caption{Label21, "Kommentar:"}, Caption{Label12, "Text:"},
                                   Caption{cmdOK, "&OK"}, Caption{cmdNok, "&Abbruch"}}) {
        caption.control.setCaption(caption.text);
        caption.control.setFont(kCaptionFont);
    }
    Label11.setAlignment(Alignment::Right);
    Label21.setAlignment(Alignment::Right);

    // Stays only until Form_Load puts the proposed number here.
    txtNummer.setText("0");
    cboUeberschrift.setStyle(ComboStyle::DropDownCombo);
    txtStory.setMultiLine(true);
    txtStory.setScrollBars(ScrollBars::Vertical);
    txtStory.setFont({"Courier New", 14.25});
    cmdOK.setDefault(true);
    cmdNok.setCancel(true);

    placeAll({
        {Label3, 360, 135, 735, 195, 4},
        {txtNummer, 1125, 60, 915, 315, 0},
        {Label11, 60, 510, 1050, 195, 5},
        {cboUeberschrift, 1125, 450, 6795, 315, 10},
        {Label21, 60, 885, 1050, 240, 6},
        {txtKommentar, 1125, 840, 4980, 315, 2},
        {Label12, 90, 1245, 420, 240, 7},
        {txtStory, 570, 1230, 7335, 2670, 3},
        {txtUeberschrift, 60, 3960, 6765, 315, 1},
        {cmdOK, 6930, 3930, 1005, 435, 8},
        {cmdNok, 5910, 3930, 1005, 435, 9},
    });

    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdNok.onClick = [this] { cmdNok_Click(); };
}

// Proposes the first number above the editor's shown one that no section
// uses, and offers the headings in use with the shown heading in front.
void frmNeuerAbschnitt::Form_Load() {
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    // With 1000 shown and sections 1001 and 1002 in use, 1003 is proposed; an overflow error is
    // raised when no number up to 32767 is free.
    const int16_t number = firstFreeSectionNumberAbove(editor, toInt16(editor.txtNummer.text()));
    txtNummer.setText(cstr(static_cast<long long>(number)));
    // Fills this dialog's own heading combo, so it must run before the edit text is set.
    editor.fctFuelleUeberschrifften();
    // Filling the list emptied the edit text.
    cboUeberschrift.setText(editor.txtUeberschrift.text());
}

void frmNeuerAbschnitt::cmdOK_Click() {
    const std::string number = txtNummer.text();
    if (!isNumeric(number)) {
        msgBox("Bitte nur Nummern eigeben.");
        return;
    }
    // Text such as "0123" or "12.5" passes the numeric test but is refused here, since only 1000
    // to 9999 key a row.
    if (number.size() != 4 || !isSectionNumberText(number)) {
        msgBox("Bitte eine vierstellige Nummer verwenden.");
        return;
    }
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    // An editor closed meanwhile comes back in sight; the section is never
    // made in a window nobody sees.
    if (!editor.isLoaded()) editor.show();
    // When the section list already has a row keyed by the number, the editor shows its own
    // message and returns false, so the dialog stays open with the input kept.
    if (editor.fctNeuerAbschnitt(number, cboUeberschrift.text(), txtKommentar.text(),
                                 txtStory.text()))
        unload();
}

void frmNeuerAbschnitt::cmdNok_Click() {
    unload();
}
