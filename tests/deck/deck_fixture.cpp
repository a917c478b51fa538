/*
 * Builds catalogue card lines for tests and drives the deck builder's card list, deck list and
 * count labels. A card line is a 31-field TestCard: placeholder values first, then the given
 * fields, joined by TABs. Card rows are matched by their first four characters only. A helper that
 * finds no matching row records a test failure and carries on.
 */
#include "deck_fixture.h"

namespace deck_test {

TestCard::TestCard(std::string_view number, std::string_view name, int type) {
    // Each field starts as "f" plus its index, so a field nothing sets stays recognisable in the
    // line.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = "f" + std::to_string(i);
    fields[0] = number;
    fields[1] = std::to_string(type);
    fields[4] = name;
    for (int code : {2, 3, 5, 8, 10, 12}) fields[code] = "1";
    fields[6] = "0";
}

TestCard& TestCard::set(int field, std::string_view text) {
    // The field must be 0 to 30, since the array is indexed unchecked.
    fields[static_cast<std::size_t>(field)] = text;
    return *this;
}

std::string TestCard::line() const {
    std::string line = fields[0];
    // A TAB goes before each field after the first, so 31 fields give 30 TABs and no trailing one.
    for (std::size_t i = 1; i < fields.size(); ++i) line += "\t" + fields[i];
    return line;
}

std::string joined(const std::vector<std::string>& columns) {
    std::string row;
    for (std::size_t i = 0; i < columns.size(); ++i) row += (i > 0 ? "\t" : "") + columns[i];
    return row;
}

}  // namespace deck_test

std::vector<std::string> DeckTest::rows() const {
    std::vector<std::string> result;
    for (int i = 0; i < deck.lstKartenliste.listCount(); ++i)
        result.push_back(deck.lstKartenliste.list(i));
    return result;
}

std::vector<std::string> DeckTest::ids() const {
    std::vector<std::string> result;
    // Only the first four characters are kept, so a row of card "10120" yields "1012".
    for (const std::string& row : rows()) result.push_back(row.substr(0, 4));
    return result;
}

void DeckTest::clickCard(std::string_view id) {
    for (int i = 0; i < deck.lstKartenliste.listCount(); ++i)
        if (deck.lstKartenliste.list(i).substr(0, 4) == id) {
            harness::select(deck.lstKartenliste, i);
            return;
        }
    // The test goes on after this failure, so addCard still clicks Command2 with whatever
    // selection the list already has.
    ADD_FAILURE() << "no row of card " << id;
}

void DeckTest::addCard(std::string_view id) {
    clickCard(id);
    harness::click(deck.Command2);
}

std::vector<std::string> DeckTest::deckRows() const {
    std::vector<std::string> result;
    for (int i = 0; i < deck.lstDeck.listCount(); ++i) result.push_back(deck.lstDeck.list(i));
    return result;
}

void DeckTest::selectDeckRow(std::string_view row) {
    for (int i = 0; i < deck.lstDeck.listCount(); ++i)
        if (deck.lstDeck.list(i) == row) {
            harness::select(deck.lstDeck, i);
            return;
        }
    ADD_FAILURE() << "no deck row " << row;
}

std::vector<std::string> DeckTest::counts() const {
    std::vector<std::string> result;
    for (const Label* label : {&deck.Label25, &deck.Label26, &deck.Label27, &deck.Label28,
                               &deck.Label29, &deck.Label30, &deck.Label31})
        result.push_back(label->caption());
    return result;
}
