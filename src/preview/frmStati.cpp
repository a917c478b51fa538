#include "preview/frmStati.h"

#include <string>
#include <utility>
#include <vector>

#include "common/dialog_trap.h"
#include "platform/atomic_save.h"
#include "platform/forms/placement.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace platform;

namespace {

const Font kCaptionFont{"MS Sans Serif", 8.25, true};

// No variable list comes near this size; a larger file is refused unread.
constexpr FileSizeBound kVariableListBound{16};

// Asks for a variable list in the window's dialog; "" when none was chosen.
// A cancel raises error 32755.
std::string askForVariableList(CommonDialog& dialog, FileDialogMode mode) {
    dialog.setCancelError(true);
    dialog.setFileName("*.var");
    if (mode == FileDialogMode::Save)
        dialog.showSave();
    else
        dialog.showOpen();
    return dialog.fileName();
}

// Sets the selected entry's value: its text up to the first ";", then the value.
// A row without ";" keeps nothing of its text.
void setSelectedValue(ListBox& list, const char* value) {
    const int row = list.listIndex();
    if (row < 0) return;
    const std::string entry = list.list(row);
    const long separator = inStr(entry, ";");
    list.setList(row, left(entry, separator) + " " + value);
}

std::vector<std::string> readAllLines(const std::string& path) {
    TextFileReader reader(path, kVariableListBound);
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    reader.close();
    return lines;
}

}  // namespace

frmStati::frmStati() : GlobalForm("frmStati") {
    setKind(FormKind::MdiChild);
    setBorderStyle(BorderStyle::FixedSingle);
    setMinMaxButtons(false, false);
    setClientSize(3735, 5595);
    setStartPosition(10965, 780);
    setCaption("Variablen");

    struct Caption {
        CaptionedControl& control;
        std::string text;
    };
    for (const Caption& caption : {
             Caption{Label1, "Liste der Variablen:"},
             Caption{Label2, "Ausgewählte Variable setzen:"_cp},
             Caption{cmdAufTrue, "Auf Wahr"},
             Caption{cmdAufFalsch, "Auf Falsch"},
             Caption{cmdSpeichern, "Variablen Liste speichern"},
             Caption{cmdLaden, "Variablen Liste laden"},
             Caption{chkTop, "On top"},
             Caption{cmdClear, "Variablen &zurücksetzen"_cp},
             Caption{cmdClose, "&Schliessen"},
         }) {
        caption.control.setCaption(caption.text);
        caption.control.setFont(kCaptionFont);
    }

    placeAll({
        {Label1, 30, 30, 3675, 240, 7},
        {lstStatis, 30, 300, 3630, 3960, 4},
        {Label2, 60, 4290, 2535, 255, 6},
        {cmdAufTrue, 2580, 4290, 1095, 285, 3},
        {cmdAufFalsch, 2580, 4560, 1095, 285, 2},
        {cmdSpeichern, 60, 4620, 2325, 315, 1},
        {cmdLaden, 60, 4920, 2325, 315, 0},
        {chkTop, 2460, 4890, 1125, 255, 9},
        {cmdClear, 60, 5220, 2325, 315, 5},
        {cmdClose, 2370, 5220, 1275, 315, 8},
    });

    cmdAufTrue.onClick = [this] { cmdAufTrue_Click(); };
    cmdAufFalsch.onClick = [this] { cmdAufFalsch_Click(); };
    cmdClear.onClick = [this] { cmdClear_Click(); };
    cmdLaden.onClick = [this] { cmdLaden_Click(); };
    cmdSpeichern.onClick = [this] { cmdSpeichern_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void frmStati::cmdAufTrue_Click() {
    setSelectedValue(lstStatis, "true");
}

void frmStati::cmdAufFalsch_Click() {
    setSelectedValue(lstStatis, "false");
}

void frmStati::cmdClear_Click() {
    lstStatis.clear();
}

// The chosen file is read whole before the list gives up its rows, so a file
// that cannot be read leaves the current variables as they were.
void frmStati::cmdLaden_Click() {
    try {
        const std::string path = askForVariableList(CommonDialog1, FileDialogMode::Open);
        if (path.empty()) return;
        std::vector<std::string> lines = readAllLines(path);
        lstStatis.clear();
        for (std::string& line : lines) lstStatis.addItem(std::move(line));
    } catch (const RuntimeError& error) {
        reportFileCommandError(error);
    }
}

// The list takes the old file's place only once it is written whole, so a
// failed save keeps the old file.
void frmStati::cmdSpeichern_Click() {
    try {
        const std::string path = askForVariableList(CommonDialog1, FileDialogMode::Save);
        if (path.empty() || lstStatis.listCount() == 0) return;
        AtomicTextFile file(path);
        for (int row = 0; row < lstStatis.listCount(); ++row)
            file.writeLine(trim(lstStatis.list(row)));
        file.commit();
    } catch (const RuntimeError& error) {
        reportFileCommandError(error);
    }
}

void frmStati::cmdClose_Click() {
    hide();
}

// "On top": the window takes the activation back from any other window of the
// program. A hidden window leaves it where it went.
void frmStati::Form_Deactivate() {
    if (chkTop.value() == 1 && isVisible()) setFocus();
}

void frmStati::userClose() {
    hide();
}
