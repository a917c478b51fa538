/*
 * Drives the deck builder through the real program: construction opens it from the Werkzeuge menu
 * and, when given a file, loads it through cmdLaden with the dialog answering that path. Each
 * click and each opening waits until the window has painted.
 */
#include "deck_window.h"

#include <QAction>

#include "deck_inputs.h"
#include "shell/frmMain.h"

namespace bench {

// folder_ is declared ahead of program, so this runs first and program is constructed only after
// the ordinary folder is the program folder.
DeckWindow::ProgramFolder::ProgramFolder() {
    useDeckProgramFolder();
}

DeckWindow::DeckWindow() {
    openFromMenu();
}

DeckWindow::DeckWindow(const std::string& deckFile) : DeckWindow() {
    program.dialog.path = deckFile;
    click(builder().cmdLaden);
}

void DeckWindow::openFromMenu() {
    QAction* entry = program.frontEnd().actionOf(frmMain::instance().mnuWerkzeuge[1]);
    paintedAfter([entry] { entry->trigger(); }, [this] { return window(); });
}

void DeckWindow::close() {
    asUser([] { builder().unload(); });
}

void DeckWindow::click(const platform::Control& control) const {
    clickAndPaint(widget(control));
}

void DeckWindow::select(platform::ListBox& list, int row) {
    asUser([&list, row] { list.setListIndex(row); });
}

int DeckWindow::rowOfCard(const platform::ListBox& list, const std::string& id) {
    for (int row = 0; row < list.listCount(); ++row)
        if (list.list(row).compare(0, id.size(), id) == 0) return row;
    return -1;
}

}  // namespace bench
