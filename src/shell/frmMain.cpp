/*
 * Builds the frame's menus in code: "Datei" holds the entry that ends the program, "Werkzeuge" one
 * entry per tool window, and each menu array's click goes to a member handler with the entry's
 * index. startProgram shows the frame and then opens the first tool window through that same
 * handler.
 */
#include "shell/frmMain.h"

#include "adventure/frmAbenteuerbuilder.h"
#include "deck/frmDeckbuilder.h"
#include "platform/text.h"

using namespace platform;

frmMain::frmMain() : GlobalForm("frmMain") {
    setKind(FormKind::MdiFrame);
    setCaption("Imbrels Quelmark Abenteuer- und Deckbaumeister v1.0");
    setBackColor(colors::ApplicationWorkspace);
    setClientSize(15270, 10560);

    mnuMain.add(0).setCaption("&Datei");
    Menu& verlassen = mnuDatei.add(0);
    verlassen.setCaption("&Verlassen");
    verlassen.setParentMenu(&mnuMain[0]);

    mnuMain.add(1).setCaption("&Werkzeuge");
    const char* tools[] = {"&Abenteuer Generator", "&Deck Generator"};
    // The count must match tools, and each index is the one mnuWerkzeuge_Click tests.
    for (int index = 0; index < 2; ++index) {
        Menu& entry = mnuWerkzeuge.add(index);
        entry.setCaption(tools[index]);
        entry.setParentMenu(&mnuMain[1]);
    }

    mnuDatei.onClick = [this](int index) { mnuDatei_Click(index); };
    mnuWerkzeuge.onClick = [this](int index) { mnuWerkzeuge_Click(index); };
}

// Ends at once: no window's unload handler runs, nothing is asked or saved.
void frmMain::mnuDatei_Click(int /*Index*/) {
    Application::get().end();
}

void frmMain::mnuWerkzeuge_Click(int Index) {
    // Any index other than 0 and 1 opens nothing.
    if (Index == 0) frmAbenteuerbuilder::instance().show();
    if (Index == 1) frmDeckbuilder::instance().show();
}

void startProgram() {
    frmMain& main = frmMain::instance();
    main.show();
    main.mnuWerkzeuge_Click(0);
}
