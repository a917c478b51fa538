#pragma once

// Saving and loading decks through the deck builder's commands, over a
// catalogue of 40 cards, with files made byte by byte in the program folder.

#include <string>
#include <string_view>
#include <vector>

#include "deck_fixture.h"

class DeckFileTest : public DeckTest {
  public:
    // The file's bytes: every line ended by CR LF.
    static std::string fileOf(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        return bytes;
    }
    // The six header lines of a deck file in mode "adv".
    static std::vector<std::string> header(std::string_view id, std::string_view name) {
        return {
            "\t" + std::string(id), "\t" + std::string(name), "\tBeschreibung", "\teig", "\tadv",
            "\tRizurovare"};
    }

  protected:
    // Cards 1001 to 1040 named "Karte <id>": heroes 1001 and 1002, then
    // creatures, in the order of their ids.
    DeckFileTest() {
        std::vector<std::string> lines;
        for (int id = 1001; id <= 1040; ++id)
            lines.push_back(deck_test::TestCard(std::to_string(id), "Karte " + std::to_string(id),
                                                id <= 1002 ? 1 : 13));
        writeCatalogue("k.txt", lines);
    }

    // Adds the card and makes it the leader.
    void addLeader(std::string_view id) {
        addCard(id);
        for (int row = 0; row < deck.lstDeck.listCount(); ++row)
            if (deck.lstDeck.list(row).starts_with(std::string(id) + ";")) {
                harness::select(deck.lstDeck, row);
                harness::click(deck.cmdAnfuehrer);
                return;
            }
        ADD_FAILURE() << "no plain row of card " << id;
    }
    void saveAs(const std::string& path) {
        fileDialog.choose(path);
        harness::click(deck.cmdSpeichern);
    }
    void loadFrom(const std::string& path) {
        fileDialog.choose(path);
        harness::click(deck.cmdLaden);
    }
    // Writes the file below the program folder and loads it.
    void loadFile(std::string_view name, std::string_view bytes) {
        folder.write(name, bytes);
        loadFrom(folder.path(name));
    }

    // What a load may change, for comparing the window before and after.
    std::vector<std::string> deckState() const {
        std::vector<std::string> state = {
            deck.txtID.text(),         deck.txtName.text(),  deck.txtBeschreibung.text(),
            deck.cboVerwendung.text(), deck.cboModus.text(), deck.lblDeckstaerke.caption()};
        for (const std::string& entry : deck.arrDeck) state.push_back("entry " + entry);
        for (const std::string& row : deckRows()) state.push_back("row " + row);
        for (const std::string& count : counts()) state.push_back("count " + count);
        return state;
    }
};
