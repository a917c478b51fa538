#pragma once

// The deck builder in a fresh program folder, with a builder of card lines and
// helpers that write the catalogue and read the catalogue list.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "deck/frmDeckbuilder.h"
#include "support/catalogue_files.h"
#include "support/harness.h"

namespace deck_test {

// A complete card line of 31 fields. Every field holds "f<n>" until set; the
// number, type and name are given, the codes start at 1, gold at 0.
struct TestCard {
    TestCard(std::string_view number, std::string_view name, int type = 1);
    TestCard& set(int field, std::string_view text);
    std::string line() const;
    operator std::string() const { return line(); }

    std::array<std::string, 31> fields;
};

// The row the list shows for a card line built from a TestCard whose colour
// codes are all in their tables: its fourteen columns joined by TABs.
std::string joined(const std::vector<std::string>& columns);

}  // namespace deck_test

class DeckTest : public harness::HarnessTest {
  protected:
    // Write the catalogue before the window loads.
    void writeCatalogue(std::string_view fileName, const std::vector<std::string>& cardLines) {
        harness::writeCatalogue(folder, fileName, cardLines);
    }
    // Shows the deck builder (it loads and reads the catalogue).
    void open() { deck.show(); }

    std::vector<std::string> rows() const;
    // The card ids of the rows, in list order.
    std::vector<std::string> ids() const;
    // Clicks the first row that begins with the card id.
    void clickCard(std::string_view id);

    // --- the deck ---
    // Adds the card through "Karte in aktuelles Deck aufnehmen".
    void addCard(std::string_view id);
    std::vector<std::string> deckRows() const;
    // Selects the deck list's row with exactly this text.
    void selectDeckRow(std::string_view row);
    // The captions of Label25 to Label31.
    std::vector<std::string> counts() const;

    frmDeckbuilder& deck = frmDeckbuilder::instance();
};
