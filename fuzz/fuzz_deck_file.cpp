// Any bytes loaded as a deck file through the deck builder's "&Laden", against
// a small fixed catalogue. Each input meets the window holding the same deck
// before. What must hold:
//  - the window refuses exactly the files the reader finds no deck, with a
//    message, and then keeps its deck, header fields, list and counts; an
//    empty file changes nothing either;
//  - an accepted file fills the header fields with its values and the deck
//    with as many entries as its count lines give;
//  - saved (through "&Speichern" when the deck has a leader) and loaded again,
//    it gives the same header (values without blanks at their ends) and the
//    same cards with the same first leader, a deck of at most one leader, and
//    saving that gives the same bytes.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/deck_entries.h"
#include "deck/deck_file.h"
#include "deck/frmDeckbuilder.h"
#include "fuzz_support.h"
#include "gamedata/card_line.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "shell/modMain.h"
#include "support/driver.h"
#include "window_hosts.h"

namespace {

using fuzz::check;

bench::CountedMessages& messages = fuzz::windowHosts().messages;
bench::ChosenFile& dialog = fuzz::windowHosts().dialog;

// A complete card line: number, type, the codes at 1, the name in field 4.
std::string cardLine(std::string_view number, int type, std::string_view name) {
    std::string line =
        std::string(number) + '\t' + std::to_string(type) + "\t1\t1\t" + std::string(name);
    for (int field = 5; field <= 30; ++field) line += "\t1";
    return line;
}

// Two heroes, a creature listed twice, an artefact and an aurikel.
frmDeckbuilder& deckBuilder() {
    static frmDeckbuilder& deck = []() -> frmDeckbuilder& {
        harness::TempProgramFolder& folder = fuzz::programFolder();
        std::string catalogue = "Kopf\r\nKopf\r\n";
        for (const std::string& line :
             {cardLine("1001", 1, "Ysolde"), cardLine("1002", 2, "Graf Ulrich"),
              cardLine("2001", 13, "Irrlicht"), cardLine("2002", 11, "Schildwall"),
              cardLine("2001", 13, "Irrlicht noch einmal"), cardLine("3001", 9, "Tau")})
            catalogue += fctZeileUmwandeln(line) + "\r\n";
        folder.write("Spieldaten/Karten/karten.txt", catalogue);
        folder.write("vorher.dec",
                     "\t777\r\n\tVorher\r\n\tDas Deck\ndavor\r\n\tgeg\r\n\tduell\r\n"
                     "\tRizurovare\r\n1001\tA\r\n2001\t2\r\n9999\t1\r\n");
        frmDeckbuilder& builder = frmDeckbuilder::instance();
        builder.show();
        // Decks of mode "duell" are saved too, so that every accepted file is.
        builder.bolTeammitglied = true;
        return builder;
    }();
    return deck;
}

void load(frmDeckbuilder& deck, const std::string& path) {
    dialog.path = path;
    harness::click(deck.cmdLaden);
}

DeckHeader headerOf(const frmDeckbuilder& deck) {
    return {deck.txtID.text(), deck.txtName.text(), deck.txtBeschreibung.text(),
            deck.cboVerwendung.text(), deck.cboModus.text()};
}

// Everything a load may change.
std::vector<std::string> deckState(const frmDeckbuilder& deck) {
    const DeckHeader header = headerOf(deck);
    std::vector<std::string> state = {header.id,  header.name, header.description,
                                      header.use, header.mode, deck.lblDeckstaerke.caption()};
    for (const std::string& entry : deck.arrDeck) state.push_back("entry " + entry);
    for (int row = 0; row < deck.lstDeck.listCount(); ++row)
        state.push_back("row " + deck.lstDeck.list(row));
    for (const platform::Label* count : {&deck.Label25, &deck.Label26, &deck.Label27, &deck.Label28,
                                         &deck.Label29, &deck.Label30, &deck.Label31})
        state.push_back("count " + count->caption());
    return state;
}

// The deck's cards, each entry without its leader mark, in one order.
std::vector<std::string> cardsOf(const Deck& deck) {
    std::vector<std::string> cards;
    for (std::size_t i = 0; i < entryCount(deck); ++i) {
        std::string entry = deck[i];
        if (isLeader(entry)) entry.erase(4, 1);
        cards.push_back(entry);
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The card of the first leader, or the empty text.
std::string firstLeaderCard(const Deck& deck) {
    const std::optional<std::size_t> leader = firstLeader(deck);
    return leader ? std::string(cardId(deck[*leader])) : std::string();
}

std::size_t leaderCount(const Deck& deck) {
    std::size_t leaders = 0;
    for (std::size_t i = 0; i < entryCount(deck); ++i) leaders += isLeader(deck[i]) ? 1 : 0;
    return leaders;
}

void checkAccepted(const frmDeckbuilder& deck, const DeckFileRead& read) {
    const DeckHeader header = headerOf(deck);
    check(header.id == read.header.id && header.name == read.header.name &&
              header.description == read.header.description,
          "the header fields show the file's values");
    check(header.use == (read.header.use == "eig" ? "eig" : "geg") &&
              header.mode == (read.header.mode == "adv" ? "adv" : "duell"),
          "use and mode are \"eig\" and \"adv\" exactly when the file says so");
    std::size_t copies = 0;
    for (const DeckFileCard& card : read.cards) copies += static_cast<std::size_t>(card.copies);
    check(entryCount(deck.arrDeck) == copies, "the deck holds the copies the file gives");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    frmDeckbuilder& deck = deckBuilder();
    harness::TempProgramFolder& folder = fuzz::programFolder();
    const int messagesBefore = messages.shown;
    load(deck, folder.path("vorher.dec"));
    check(messages.shown == messagesBefore && deck.txtID.text() == "777",
          "the previous deck is shown");

    const std::string_view input = fuzz::bytes(data, size);
    folder.write("eingabe.dec", input);
    const DeckFileRead read = parseDeckFile(input);
    const std::vector<std::string> before = deckState(deck);
    load(deck, folder.path("eingabe.dec"));
    const bool refused = messages.shown != messagesBefore;
    check(refused == (read.kind == DeckFileKind::NotADeck),
          "the window refuses exactly what is no deck file");
    if (read.kind != DeckFileKind::Deck) {
        check(deckState(deck) == before, "a refused or empty file leaves the deck as it was");
        return 0;
    }
    checkAccepted(deck, read);

    const DeckHeader header = headerOf(deck);
    const Deck entries = deck.arrDeck;
    const std::string path =
        folder.path("gespeichert") + deckFileExtension(header.mode, header.use);
    if (leaderCount(entries) > 0) {
        dialog.path = path;
        harness::click(deck.cmdSpeichern);
        check(messages.shown == messagesBefore, "a deck with a leader is saved without a message");
    } else {
        // "&Speichern" asks for a leader first; the file is written as it would be.
        writeDeckFile(path, header, deck.arrKarten, entries);
    }
    const std::string saved = folder.read(platform::bareFileName(path));

    load(deck, folder.path("vorher.dec"));
    load(deck, path);
    check(messages.shown == messagesBefore, "the saved deck loads without a message");
    const DeckHeader again = headerOf(deck);
    check(again.id == platform::trim(header.id) && again.name == platform::trim(header.name) &&
              again.description == platform::trim(header.description) && again.use == header.use &&
              again.mode == header.mode,
          "the header comes back, its values without blanks at their ends");
    check(cardsOf(deck.arrDeck) == cardsOf(entries), "the same cards come back");
    check(firstLeaderCard(deck.arrDeck) == firstLeaderCard(entries), "the same leader comes back");
    check(leaderCount(deck.arrDeck) == std::min<std::size_t>(leaderCount(entries), 1),
          "the deck comes back with one leader at most");
    check(deckFileText(again, deck.arrKarten, deck.arrDeck) == saved,
          "saving the deck that came back gives the same bytes");
    return 0;
}
