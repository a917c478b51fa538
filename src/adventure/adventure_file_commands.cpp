// "Abenteuer &speichern" and "Abenteuer &laden": the adventure between the
// editor and its file.

#include <span>

#include "adventure/adventure_file.h"
#include "adventure/frmAbenteuerbuilder.h"
#include "common/dialog_trap.h"
#include "common/sorted_rows.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

using namespace platform;

namespace {

// Asks for an adventure file in the window's dialog; "" when none was chosen.
// A cancel raises error 32755.
std::string askForAdventureFile(CommonDialog& dialog, FileDialogMode mode) {
    dialog.setFilter("*.adv");
    dialog.setCancelError(true);
    dialog.setFileName(programFolder() + "/Spieldaten/Abenteuer/*.adv");
    if (mode == FileDialogMode::Save)
        dialog.showSave();
    else
        dialog.showOpen();
    return dialog.fileName();
}

}  // namespace

void frmAbenteuerbuilder::cmdSpeichern_Click() {
    if (txtAbenteuerName.text().size() < 3) {
        msgBox("Bitte gib einen längeren Namen für das Abenteuer ein."_cp);
        return;
    }
    try {
        const std::string path = askForAdventureFile(CommonDialog1, FileDialogMode::Save);
        if (path.empty()) return;
        std::span<const typAbschnitt> sections;
        if (arrAbschnitte) sections = arrAbschnitte->records();
        // Notes that begin like a number would pass for a section line: they
        // are saved with an "a" in front, which the notes box shows from then on.
        const bool marked =
            writeAdventureFile(withAdventureExtension(path), {.name = txtAbenteuerName.text(),
                                                              .description = txtBeschreibung.text(),
                                                              .locked = bolTeammitglied,
                                                              .sections = sections,
                                                              .notes = txtNotizen.text()});
        if (marked) txtNotizen.setText("a" + txtNotizen.text());
    } catch (const RuntimeError& error) {
        reportFileCommandError(error);
    }
}

void frmAbenteuerbuilder::cmdLaden_Click() {
    std::string path;
    try {
        path = askForAdventureFile(CommonDialog1, FileDialogMode::Open);
    } catch (const RuntimeError& error) {
        reportFileCommandError(error);
        return;
    }
    if (path.empty()) return;

    // The whole file is read and checked before the editor gives up its adventure.
    AdventureReadResult read = readAdventureFile(path);
    if (!read.problem.empty()) {
        msgBox(read.problem);
        return;
    }
    AdventureFileContent& adventure = read.content;
    if (adventure.locked && !bolTeammitglied) {
        msgBox("Dieses Abenteuer dürfen nur Mitglieder des Quelmarkteams bearbeiten."_cp);
        return;
    }

    lstKnoten.clear();
    txtAbenteuerName.setText(std::move(adventure.name));
    setCaption("Abenteuer Generator v1.0, Abenteuer: " + path);
    txtBeschreibung.setText(std::move(adventure.description));
    intAnzahlAbschnitte = static_cast<int16_t>(adventure.sections.size());
    if (adventure.sections.empty())
        arrAbschnitte.emplace(1);
    else
        arrAbschnitte = std::move(adventure.sections);
    std::vector<ListRow> rows;
    rows.reserve(adventure.rows.size());
    for (std::string& row : adventure.rows) rows.push_back(ListRow{std::move(row)});
    sortInListOrder(rows);
    lstKnoten.setRows(std::move(rows));
    txtNotizen.setText(std::move(adventure.notes));
    subFuelleZiele();
    // Nothing of the previous adventure stays in the fields: they show the
    // first section, or nothing when the file has none the editor can show.
    showNoSection();
    if (lstKnoten.listCount() > 0) lstKnoten.setListIndex(0);
}
