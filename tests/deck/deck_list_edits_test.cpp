// The deck list after each edit: adding, removing and the leader change only
// the rows of the entries they change, and must leave the rows, their order,
// the counts, the strength and the selection exactly as a rebuild of the list
// from the catalogue and the deck leaves them, whatever came before.
#include <functional>

#include "deck/frmDeckDetailInfo.h"
#include "deck_fixture.h"

using namespace harness;
using deck_test::TestCard;

namespace {

// A card of a type and a maximum number of copies.
std::string card(std::string_view id, std::string_view name, int type, int maxCount = 1) {
    return TestCard(id, name, type).set(3, std::to_string(maxCount));
}

// One user action, or a change made by hand behind the window's back.
struct Step {
    std::string what;
    std::function<void()> run;
    bool compared = true;  // false for a change by hand: nothing shows it yet
};

// A deck file in mode "adv" of these count lines.
std::string deckFile(const std::vector<std::string>& countLines) {
    std::string bytes = "\t1\r\n\tGeladen\r\n\t\r\n\teig\r\n\tadv\r\n\tRizurovare\r\n";
    for (const std::string& line : countLines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace

class DeckListEdits : public DeckTest {
  protected:
    DeckListEdits() {
        writeCatalogue(
            "k.txt",
            {card("1001", "Adler", 1), card("1002", "Bär"_cp, 2), card("1003", "Cirkel", 3),
             card("1004", "Drache", 13), card("1005", "Eisenhut", 11), card("1006", "Fee", 9),
             card("1007", "Glut", 16), TestCard("1008", "Halb", 3).set(1, "3.5"),
             // Weights 1.2 and 2.8: their sum depends on the order of adding.
             card("1009", "Leicht", 16, 7), card("1010", "Schwer", 13, 6),
             // Rows that compare equal in the list's order but differ.
             card("ABCD", "held", 1), card("abcd", "Held", 2),
             // A card id held twice: a sort by name puts the hero first.
             card("1011", "Zwilling", 13), card("1011", "Awilling", 1),
             // Field 0 longer than the id: the fifth character of its
             // leader row is no leader mark.
             card("10120", "Lang", 1)});
        open();
    }

    // What the deck list, counts and strength show, and the list's selection.
    std::vector<std::string> shown() const {
        std::vector<std::string> state;
        for (const std::string& row : deckRows()) state.push_back("row " + row);
        for (const std::string& count : counts()) state.push_back("count " + count);
        state.push_back("strength " + deck.lblDeckstaerke.caption());
        state.push_back("selected " + std::to_string(deck.lstDeck.listIndex()));
        state.push_back("new index " + std::to_string(deck.lstDeck.newIndex()));
        return state;
    }

    // Runs the steps in a window opened afresh, up to each step that is
    // compared in turn, and compares what the edits show with a rebuild of the
    // list after them: every edit builds on the edits before it.
    void run(const std::vector<Step>& steps) {
        for (std::size_t last = 0; last < steps.size(); ++last) {
            if (!steps[last].compared) continue;
            SCOPED_TRACE(steps[last].what);
            deck.unload();
            open();
            for (std::size_t step = 0; step <= last; ++step) steps[step].run();
            const std::vector<std::string> edited = shown();
            deck.subFuelleDeckliste(0);
            ASSERT_EQ(edited, shown());
        }
        EXPECT_EQ(messages.prompts(), std::vector<std::string>{});
    }

    // A deck row is selected first when there is one: the edit takes the selection away.
    void selectFirstDeckRow() {
        if (deck.lstDeck.listCount() > 0) select(deck.lstDeck, 0);
    }
    Step add(const std::string& id) {
        return {"add " + id, [this, id] {
                    selectFirstDeckRow();
                    addCard(id);
                }};
    }
    // The deck row of exactly this text selected, then the button clicked.
    Step onDeckRow(const std::string& what, const std::string& row, CommandButton& button) {
        return {what + " " + row, [this, row, &button] {
                    selectDeckRow(row);
                    click(button);
                }};
    }
    Step remove(const std::string& row) { return onDeckRow("remove", row, deck.Command1); }
    Step leader(const std::string& row) { return onDeckRow("leader", row, deck.cmdAnfuehrer); }
    // The row at that place in the list, whichever its text.
    Step removeRow(int row) {
        return {"remove row " + std::to_string(row), [this, row] {
                    select(deck.lstDeck, row);
                    click(deck.Command1);
                }};
    }
    Step group(int index) {
        return {"group " + std::to_string(index), [this, index] {
                    selectFirstDeckRow();
                    click(deck.optDeck[index]);
                }};
    }
    // The sort leaves the deck list as it is until the next edit.
    Step heading(int index) {
        return {"heading " + std::to_string(index),
                [this, index] { click(deck.lblueberschrifft[index]); }, false};
    }
    Step load(const std::vector<std::string>& countLines) {
        return {"load", [this, countLines] {
                    folder.write("d.dec", deckFile(countLines));
                    fileDialog.choose(folder.path("d.dec"));
                    click(deck.cmdLaden);
                }};
    }
    Step neu() {
        return {"Neu", [this] { click(deck.cmdNeu); }};
    }
    Step detailView() {
        return {"Deck Detailinfo", [this] {
                    selectFirstDeckRow();
                    click(deck.cmdDetailInfo);
                    click(frmDeckDetailInfo::instance().cmdExit);
                }};
    }
};

TEST_F(DeckListEdits, EveryEditShowsWhatARebuildShows) {
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"adds in every group",
         {add("1004"), add("1001"), add("1002"), add("1003"), add("1004"), add("1008"), add("1009"),
          add("1010"), add("1005"), add("1006"), add("1007")}},
        {"adds and removals while a group is shown",
         {group(3), add("1004"), add("1001"), add("1010"), add("1004"), remove("1004;\tDrache"),
          remove("1010;\tSchwer"), group(0), remove("1001;\tAdler"), remove("1004;\tDrache")}},
        {"the strength summed in deck order",
         {add("1009"), add("1010"), add("1010"), add("1010"), remove("1009;\tLeicht"), add("1009"),
          add("1004"), remove("1010;\tSchwer"), remove("1004;\tDrache"), add("1010")}},
        {"leaders",
         {add("1001"), add("1002"), add("1001"), leader("1001;\tAdler"), leader("1002;\tBär"_cp),
          leader("1002A;\tBär"_cp), remove("1002A;\tBär"_cp), leader("1001;\tAdler"),
          remove("1001;\tAdler"), group(1), add("1002"), leader("1002;\tBär"_cp),
          remove("1001;\tAdler")}},
        {"rows that compare equal but differ",
         {add("ABCD"), add("abcd"), leader("abcd;\tHeld"), add("ABCD"), leader("ABCD;\theld"),
          remove("abcd;\tHeld"), add("abcd"), leader("abcd;\tHeld")}},
        {"a removal among rows that compare equal but differ",
         {add("ABCD"), add("abcd"), add("ABCD"), removeRow(2), add("ABCD"), removeRow(0)}},
        {"a field 0 longer than the card id",
         {add("1012"), add("1012"), leader("10120;\tLang"), remove("10120A;\tLang"), add("1012"),
          remove("10120A;\tLang")}},
        {"a card id held twice, the catalogue sorted between edits",
         {add("1011"), add("1004"), heading(1), add("1004"), remove("1004;\tDrache"), heading(0),
          add("1011"), group(1), add("1001")}},
        {"a loaded deck with cards the catalogue lacks",
         {load({"9999\tA", "1004\t2", "9998\t1", "1001\t1"}), remove("9998;\t"), add("1001"),
          leader("1001;\tAdler"), group(3), add("1004"), group(0), remove("9999;\t"), neu(),
          add("1002")}},
        {"the option already shown, and Deck Detailinfo",
         {add("1004"), add("1001"), group(0), group(0), detailView(), group(3), group(3),
          add("1004"), detailView(), remove("1004;\tDrache")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.steps);
    }
}

// Rows and entries changed by hand, without a rebuild, are not taken for what
// the list shows: the next edit rebuilds it.
TEST_F(DeckListEdits, ChangesByHandAreRebuiltByTheNextEdit) {
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a row added to the list", [this] { deck.lstDeck.addItem("1002;\tBär"_cp); }},
        {"a row changed in place", [this] { deck.lstDeck.setList(0, "1003;\tCirkel"); }},
        {"an entry added to the deck", [this] { deck.arrDeck.push_back("1005;\tEisenhut"); }},
        {"an entry made the leader", [this] { deck.arrDeck[0] = "1004A; Drache"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run({add("1004"), add("1001"), {c.what, c.change, false}, add("1001")});
        run({add("1004"), add("1001"), {c.what, c.change, false}, remove("1004;\tDrache")});
    }
}
