// The six "..." buttons: pick a deck, picture or background file in the
// editor's dialog, put its bare name into the matching field and store it in
// the shown section at once. A picker never leaves the storing to the field's
// own commit: the focus may never reach the field (a status window kept "On
// top" takes the activation back), and a name that only stood in the field
// would be gone with the next section shown.

#include "adventure/frmAbenteuerbuilder.h"
#include "common/dialog_trap.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"

using namespace platform;

namespace {

enum class DialogSetting { None, CancelAsError, DeckFileName };

// Where a picker goes on when the dialog comes back without a file name.
enum class WithoutChoice {
    End,     // nowhere: the handler ends
    Focus,   // at the focus step
    Commit,  // at the commit, which stores the unchanged field, then the focus step
};

struct FilePicker {
    // The dialog settings, in the order they are made; the rest stay as the
    // dialog last held them.
    DialogSetting settings[2];
    TextBox frmAbenteuerbuilder::*field;
    // The field's commit, run as soon as the name stands in the field.
    void (frmAbenteuerbuilder::*commit)();
    bool focusField;
    WithoutChoice withoutChoice;
};

// The buttons, by the field they fill.
enum class Picker {
    PlayerDeck,          // cmdSpielerdeck
    OpponentDeck,        // cmdGegnerdeck
    Background,          // cmdHintergrundAuswaehlen
    Picture,             // cmdBildAuswaehlen
    ParkedPlayerDeck,    // cmdSpielerdeckwaehlen, parked right of the window
    ParkedOpponentDeck,  // cmdGegnerdeckwaehlen, parked right of the window
};

using Editor = frmAbenteuerbuilder;
using enum WithoutChoice;
constexpr DialogSetting kCancel = DialogSetting::CancelAsError;
constexpr DialogSetting kDecks = DialogSetting::DeckFileName;  // the file name "*.dec"

// One row per Picker, in its order.
// clang-format off
constexpr FilePicker kPickers[] = {
    // settings        field                    commit                             focus  no choice
    {{kCancel, kDecks}, &Editor::txtSpielerdeck, &Editor::txtSpielerdeck_LostFocus, true,  Focus},
    {{kDecks, kCancel}, &Editor::txtGegnerdeck,  &Editor::txtGegnerdeck_LostFocus,  true,  Commit},
    {{kCancel},         &Editor::txtHintergrund, &Editor::txtHintergrund_LostFocus, true,  Focus},
    {{kCancel},         &Editor::txtBild,        &Editor::txtBild_LostFocus,        false, End},
    {{kCancel},         &Editor::txtSpielerdeck, &Editor::txtSpielerdeck_LostFocus, false, End},
    {{kCancel},         &Editor::txtGegnerdeck,  &Editor::txtGegnerdeck_LostFocus,  false, End},
};
// clang-format on

void apply(CommonDialog& dialog, DialogSetting setting) {
    switch (setting) {
        case DialogSetting::None:
            break;
        case DialogSetting::CancelAsError:
            dialog.setCancelError(true);
            break;
        case DialogSetting::DeckFileName:
            dialog.setFileName("*.dec");
            break;
    }
}

// Asks for a file, puts its bare name into the picker's field and stores it.
void pickFile(frmAbenteuerbuilder& editor, Picker which) {
    const FilePicker& picker = kPickers[static_cast<int>(which)];
    try {
        CommonDialog& dialog = editor.CommonDialog1;
        for (const DialogSetting setting : picker.settings) apply(dialog, setting);
        dialog.showOpen();
        const std::string chosen = dialog.fileName();

        TextBox& field = editor.*picker.field;
        if (!chosen.empty()) {
            // The name after the last "/" or "\": a path may use either.
            field.setText(bareFileName(chosen));
        } else if (picker.withoutChoice == End) {
            return;
        }
        if (!chosen.empty() || picker.withoutChoice == Commit) (editor.*picker.commit)();
        if (picker.focusField) field.setFocus();
    } catch (const RuntimeError& error) {
        reportFileCommandError(error);
    }
}

}  // namespace

void frmAbenteuerbuilder::cmdSpielerdeck_Click() {
    pickFile(*this, Picker::PlayerDeck);
}
void frmAbenteuerbuilder::cmdGegnerdeck_Click() {
    pickFile(*this, Picker::OpponentDeck);
}
void frmAbenteuerbuilder::cmdHintergrundAuswaehlen_Click() {
    pickFile(*this, Picker::Background);
}
void frmAbenteuerbuilder::cmdBildAuswaehlen_Click() {
    pickFile(*this, Picker::Picture);
}
void frmAbenteuerbuilder::cmdSpielerdeckwaehlen_Click() {
    pickFile(*this, Picker::ParkedPlayerDeck);
}
void frmAbenteuerbuilder::cmdGegnerdeckwaehlen_Click() {
    pickFile(*this, Picker::ParkedOpponentDeck);
}
