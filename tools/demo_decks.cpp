/*
 * Describes the two demo decks, checks them against the demo catalogue and the demo adventure, and
 * writes them as deck files. makeDecks gives each deck a leader plus card numbers with copy
 * counts, and demoDecks keeps these in one static vector. cardsByNumber indexes the catalogue by
 * card number. entriesOf uses that index to expand a deck into the deck builder's entries, with
 * the leader first. writeDemoDecks hands those entries, together with the sorted catalogue lines,
 * to writeDeckFile. An unknown card number makes entriesOf throw, which demoDeckProblems reports
 * in advance.
 */
#include "tools/demo_decks.h"

#include <algorithm>
#include <map>

#include "platform/text.h"
#include "tools/demo_adventure.h"
#include "tools/demo_cards.h"

namespace demo {

using platform::operator""_cp;

namespace {

// clang-format off
std::vector<DemoDeck> makeDecks() {
    // Each deck comes to 24 entries: 23 copies plus its leader.
    return {
        {.fileName = "quellwaechter.dec",
         .header = {.id = "270401",
                    .name = "Quellwächter"_cp,
                    .description = "Ysolde und die Hüter der Quellen.\r\n"
                                   "Heilung, Wasser und treue Wächter."_cp,
                    .use = "eig",
                    .mode = "adv"},
         .leader = 1001,
         .copies = {{1007, 3}, {1006, 2}, {1014, 2}, {1016, 2}, {1018, 1}, {1019, 1},
                    {1023, 1}, {1024, 3}, {1029, 2}, {1030, 2}, {1034, 2}, {1035, 2}}},
        {.fileName = "sumpfgeister.dec",
         .header = {.id = "270402",
                    .name = "Sumpfgeister",
                    .description = "Graf Ulrich und die Wesen des Düstersumpfs."_cp,
                    .use = "geg",
                    .mode = "adv"},
         .leader = 2002,
         .copies = {{2008, 3}, {2006, 3}, {2007, 3}, {2019, 3}, {2012, 2}, {2014, 2},
                    {2009, 1}, {2004, 2}, {2010, 1}, {2017, 1}, {2015, 2}}},
    };
}
// clang-format on

std::map<int, const Card*> cardsByNumber() {
    std::map<int, const Card*> cards;
    for (const CatalogueSet& set : demoCatalogue())
        for (const Card& card : set.cards) cards.emplace(card.number, &card);
    return cards;
}

// The deck's entries as the deck builder holds them: the leader first.
Deck entriesOf(const DemoDeck& demoDeck, const std::map<int, const Card*>& cards) {
    Deck deck{""};
    // cards.at throws std::out_of_range for a number that is not in the catalogue.
    const auto entry = [&cards](int number) {
        return plainEntry(std::to_string(number), cards.at(number)->name);
    };
    // The leader is added first, so makeLeader marks position 0.
    addEntry(deck, entry(demoDeck.leader));
    makeLeader(deck, 0);
    for (const auto& [number, count] : demoDeck.copies)
        for (int copy = 0; copy < count; ++copy) addEntry(deck, entry(number));
    return deck;
}

bool isDuelDeck(const std::string& name) {
    // Empty text or "0" stand for no deck, as in sections without a duel.
    return !name.empty() && name != "0";
}

}  // namespace

const std::vector<DemoDeck>& demoDecks() {
    static const std::vector<DemoDeck> decks = makeDecks();
    return decks;
}

std::vector<std::string> demoCatalogueLines() {
    std::vector<const CatalogueSet*> files;
    for (const CatalogueSet& set : demoCatalogue()) files.push_back(&set);
    // The sets are ordered by file name, and the cards within each set keep their own order.
    std::sort(files.begin(), files.end(), [](const CatalogueSet* a, const CatalogueSet* b) {
        return a->fileName < b->fileName;
    });
    std::vector<std::string> lines;
    for (const CatalogueSet* set : files)
        for (const Card& card : set->cards) lines.push_back(cardLine(card));
    return lines;
}

std::vector<std::string> demoDeckProblems() {
    const std::map<int, const Card*> cards = cardsByNumber();
    std::vector<std::string> problems;
    for (const DemoDeck& deck : demoDecks()) {
        const std::string at = "deck " + deck.fileName + ": ";
        const auto leader = cards.find(deck.leader);
        // Only type 1 or 2 counts as a hero; an unknown number gets the same message.
        if (leader == cards.end() || (leader->second->type != 1 && leader->second->type != 2))
            problems.push_back(at + "leader " + std::to_string(deck.leader) + " is no hero");
        for (const auto& [number, count] : deck.copies)
            if (!cards.count(number))
                problems.push_back(at + "card " + std::to_string(number) + " is no demo card");
    }
    // Every deck name a section gives must match a demo deck's file name exactly.
    for (const typAbschnitt& section : demoAdventure().sections)
        for (const std::string* name : {&section.Spielerdeck, &section.Gegnerdeck})
            if (isDuelDeck(*name) &&
                std::none_of(demoDecks().begin(), demoDecks().end(),
                             [name](const DemoDeck& deck) { return deck.fileName == *name; }))
                problems.push_back("section " + std::to_string(section.Nummer) + ": deck " + *name +
                                   " is no demo deck");
    return problems;
}

void writeDemoDecks(std::string_view folder) {
    const std::map<int, const Card*> cards = cardsByNumber();
    // The catalogue lines are built once and reused for every deck file.
    const std::vector<std::string> catalogue = demoCatalogueLines();
    for (const DemoDeck& deck : demoDecks())
        writeDeckFile(std::string(folder) + "/" + deck.fileName, deck.header, catalogue,
                      entriesOf(deck, cards));
}

}  // namespace demo
