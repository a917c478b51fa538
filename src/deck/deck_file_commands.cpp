// "&Speichern" and "&Laden": the deck between the deck builder and its file.
#include "common/dialog_trap.h"
#include "deck/deck_entries.h"
#include "deck/deck_file.h"
#include "deck/frmDeckbuilder.h"
#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"
#include "platform/atomic_save.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

using namespace platform;

namespace {

// The deck's entries as the file's count lines give them, named from the
// catalogue (an empty name for a card it lacks), in the file's order.
Deck entriesOf(const std::vector<DeckFileCard>& cards, const std::vector<std::string>& catalogue) {
    std::vector<std::string_view> ids;
    ids.reserve(cards.size());
    for (const DeckFileCard& card : cards) ids.push_back(card.id);
    const std::vector<int> lines = findCardLines(catalogue, ids);
    Deck deck{""};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const DeckFileCard& card = cards[i];
        const std::string_view name =
            lines[i] < 0
                ? std::string_view()
                : cardField(catalogue[static_cast<std::size_t>(lines[i])], card_field::Name);
        if (card.leader)
            addEntry(deck, loadedLeaderEntry(card.id, name));
        else
            for (int copy = 0; copy < card.copies; ++copy)
                addEntry(deck, plainEntry(card.id, name));
    }
    return deck;
}

}  // namespace

void frmDeckbuilder::cmdSpeichern_Click() {
    if (cboModus.text() == "duell" && !bolTeammitglied) {
        msgBox("Dieses Deck dürfen nur Mitglieder des Quelmarkteams speichern."_cp);
        return;
    }
    if (!firstLeader(arrDeck)) {
        msgBox("Bitte erst einen Anführer festlegen."_cp);
        return;
    }
    const DeckHeader header{txtID.text(), txtName.text(), txtBeschreibung.text(),
                            cboVerwendung.text(), cboModus.text()};
    const std::string text = deckFileText(header, arrKarten, arrDeck);
    // What "&Laden" would refuse is not written.
    if (const std::optional<DeckFileRefusal> refusal = loadRefusalOf(text)) {
        const std::string limit =
            *refusal == DeckFileRefusal::TooLarge ? largestDeckFileText() : mostDeckEntriesText();
        msgBox(limit + " Das Deck wurde nicht gespeichert.");
        return;
    }
    const std::string extension = deckFileExtension(cboModus.text(), cboVerwendung.text());
    CommonDialog2.setFilter("*" + extension);
    CommonDialog2.setFileName(txtName.text() + extension);
    try {
        CommonDialog2.setCancelError(true);
        CommonDialog2.showSave();
        const std::string path = CommonDialog2.fileName();
        if (path.empty()) return;
        saveFileAtomically(withDeckFileExtension(path, extension), text);
    } catch (const RuntimeError& error) {
        reportFileCommandError(error);
    }
}

void frmDeckbuilder::cmdLaden_Click() {
    try {
        CommonDialog2.setCancelError(true);
        CommonDialog2.setFileName("*.dec;*.eig;*.geg");
        CommonDialog2.showOpen();
    } catch (const RuntimeError& error) {
        reportFileCommandError(error);
        return;
    }
    // Only a name that is not there at all ends quietly: whatever else it
    // names is read, or refused with the reason.
    const std::string path = CommonDialog2.fileName();
    if (path.empty() || !hasDirectoryEntry(path)) return;
    if (isDeckFileName(path))
        subLadeDeck();
    else
        msgBox("Falsche Datei.");
}

// The whole file is read and checked before the deck in the window gives way.
void frmDeckbuilder::subLadeDeck() {
    DeckFileRead read;
    try {
        read = readDeckFile(CommonDialog2.fileName());
    } catch (const RuntimeError& error) {
        msgBox(error.description());
        return;
    }
    switch (read.kind) {
        case DeckFileKind::Empty:
            subFuelleDeckliste(0);
            return;
        case DeckFileKind::NotADeck:
            msgBox("Das scheint kein gültiges Kartendeck zu sein. Laden abgebrochen."_cp);
            return;
        case DeckFileKind::Deck:
            break;
    }
    txtID.setText(read.header.id);
    txtName.setText(read.header.name);
    txtBeschreibung.setText(read.header.description);
    cboVerwendung.setListIndex(read.header.use == "eig" ? 0 : 1);
    cboModus.setListIndex(read.header.mode == "adv" ? 0 : 1);
    arrDeck = entriesOf(read.cards, arrKarten);
    subFuelleDeckliste(0);
}
