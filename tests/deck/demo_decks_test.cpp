// The demo data's decks: the decks the demo adventure's duel names lie beside
// it, and the deck builder loads them over the demo catalogue.
#include "tools/demo_decks.h"

#include "deck_fixture.h"
#include "tools/catalogue_file.h"
#include "tools/demo_adventure.h"

using namespace harness;

class DemoDecks : public DeckTest {
  protected:
    // Every test starts with the demo game data written into the test folder, so the catalogue and
    // the deck files lie where the deck builder loads them from.
    DemoDecks() { demo::writeDemoGameData(folder.path()); }
};

TEST_F(DemoDecks, TheDecksOfTheDemoDuelLoadWithTheirLeader) {
    EXPECT_TRUE(demo::demoDeckProblems().empty());
    std::vector<std::string> named;
    // Collects both deck names of every section, skipping empty names and "0", which name no deck.
    for (const typAbschnitt& section : demo::demoAdventure().sections)
        for (const std::string* deckName : {&section.Spielerdeck, &section.Gegnerdeck})
            if (!deckName->empty() && *deckName != "0") named.push_back(*deckName);
    ASSERT_FALSE(named.empty());

    open();
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        fileDialog.choose(folder.path("Spieldaten/Abenteuer/" + name));
        click(deck.cmdLaden);
        EXPECT_TRUE(messages.shown().empty());
        const auto& decks = demo::demoDecks();
        const auto demoDeck =
            std::find_if(decks.begin(), decks.end(),
                         [&](const demo::DemoDeck& d) { return d.fileName == name; });
        ASSERT_NE(demoDeck, decks.end());
        // The count starts at 1 for the leader's entry, then adds each card's copies, one entry
        // per copy.
        std::size_t entries = 1;
        for (const auto& copies : demoDeck->copies)
            entries += static_cast<std::size_t>(copies.second);
        EXPECT_EQ(deck.arrDeck.size(), entries);
        // The leader's entry is its id followed by "A;", as in "1001A;".
        EXPECT_EQ(deck.arrDeck.front().substr(0, 6), std::to_string(demoDeck->leader) + "A;");
        EXPECT_EQ(deck.txtName.text(), demoDeck->header.name);
        EXPECT_EQ(deck.txtBeschreibung.text(), demoDeck->header.description);
        EXPECT_EQ(deck.cboVerwendung.text(), demoDeck->header.use);
        // Each entry must be longer than an id and its separator, which shows that a name follows
        // it.
        for (const std::string& entry : deck.arrDeck)
            EXPECT_GT(entry.size(), 6u) << "every card has its name: " << entry;
    }
}
