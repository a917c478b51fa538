// The six "..." buttons: pick a deck, picture or background file in the
// editor's dialog and put its bare name into the matching field.

#include "adventure/dialog_trap.h"
#include "adventure/frmAbenteuerbuilder.h"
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
    // The field's commit, run at once; nullptr when the field's own commit
    // stores the name later, as the focus leaves it.
    void (frmAbenteuerbuilder::*storeAtOnce)();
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
    // settings        field                    stores at once                     focus  no choice
    {{kCancel, kDecks}, &Editor::txtSpielerdeck, &Editor::txtSpielerdeck_LostFocus, true,  Focus},
    {{kDecks, kCancel}, &Editor::txtGegnerdeck,  &Editor::txtGegnerdeck_LostFocus,  true,  Commit},
    {{kCancel},         &Editor::txtHintergrund, nullptr,                           true,  Focus},
    {{kCancel},         &Editor::txtBild,        nullptr,                           false, End},
    {{kCancel},         &Editor::txtSpielerdeck, nullptr,                           false, End},
    {{kCancel},         &Editor::txtGegnerdeck,  nullptr,                           false, End},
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

// Asks for a file and puts its bare name into the picker's field. A picker that
// does not store at once but moves the focus into the field leaves the storing
// to the field's own commit, when the focus leaves the field again.
void pickFile(frmAbenteuerbuilder& editor, Picker which) {
    const FilePicker& picker = kPickers[static_cast<int>(which)];
    try {
        CommonDialog& dialog = editor.CommonDialog1;
        for (const DialogSetting setting : picker.settings) apply(dialog, setting);
        dialog.showOpen();
        const std::string chosen = dialog.fileName();

        TextBox& field = editor.*picker.field;
        bool store = picker.storeAtOnce != nullptr;
        if (!chosen.empty()) {
            // The name after the last "/" or "\": a path may use either.
            field.setText(bareFileName(chosen));
        } else {
            if (picker.withoutChoice == End) return;
            store = store && picker.withoutChoice == Commit;
        }
        if (store) (editor.*picker.storeAtOnce)();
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
