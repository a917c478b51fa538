// The deck builder window: opening it from the menu, its start, the
// heading-position file and leaving it.
#include <filesystem>

#include "adventure/frmAbenteuerbuilder.h"
#include "deck_fixture.h"
#include "platform/filesystem.h"
#include "shell/frmMain.h"

using namespace harness;
using deck_test::TestCard;

namespace {

// These are the design-time left positions of the fourteen headings, by index. They are what each
// heading keeps when no valid line of the heading file places it.
const std::vector<Twips> kDesignLefts = {60,   840,  3450, 4320,  5100,  5985,  6780,
                                         7590, 8490, 9300, 10170, 11010, 11790, 12555};

}  // namespace

class DeckWindow : public DeckTest {
  protected:
    // Reads the lefts of headings 0 to 13 in index order, so the result compares directly with
    // kDesignLefts.
    std::vector<Twips> headingLefts() {
        std::vector<Twips> lefts;
        for (int k = 0; k < 14; ++k) lefts.push_back(deck.lblueberschrifft[k].left());
        return lefts;
    }
};

TEST_F(DeckWindow, TheMenuEntryShowsTheBuilderAndShowingAgainBringsItToTheFront) {
    writeCatalogue("k.txt", {TestCard("1001", "Adler")});
    frmMain& main = frmMain::instance();
    main.show();
    // The second Werkzeuge entry opens the deck builder. The catalogue written above must already
    // be present, since the card list shows its single card.
    click(main.mnuWerkzeuge[1]);
    ASSERT_TRUE(deck.isVisible());
    EXPECT_EQ(deck.caption(), "Deck Generator");
    EXPECT_EQ(deck.kind(), FormKind::MdiChild);
    EXPECT_EQ(deck.borderStyle(), BorderStyle::FixedSingle);
    EXPECT_FALSE(deck.minButton() || deck.maxButton());
    EXPECT_EQ(deck.clientWidth(), 13665);
    EXPECT_EQ(deck.clientHeight(), 9030);
    EXPECT_EQ(ids(), std::vector<std::string>{"1001"});

    // Going to the adventure builder and back checks that a second showing brings the same window
    // to the front. The option clicked in between is still checked, so the builder was not loaded
    // again.
    click(main.mnuWerkzeuge[0]);
    EXPECT_EQ(Application::get().activeForm(), &frmAbenteuerbuilder::instance());
    click(deck.optKarten[1]);  // state the second showing must keep
    click(main.mnuWerkzeuge[1]);
    EXPECT_EQ(Application::get().activeForm(), &deck);
    EXPECT_TRUE(deck.optKarten[1].value());
}

TEST_F(DeckWindow, LoadingStartsWithAnEmptyDeckAndTheStoredState) {
    open();
    EXPECT_FALSE(deck.bolTeammitglied);
    // The deck starts as one empty string, not as an empty vector.
    EXPECT_EQ(deck.arrDeck, std::vector<std::string>{""});
    EXPECT_FALSE(deck.cboModus.enabled());
    EXPECT_EQ(deck.cboModus.text(), "adv");
    EXPECT_EQ(deck.cboVerwendung.text(), "eig");
    EXPECT_EQ(deck.txtID.text(), "0");
    EXPECT_TRUE(deck.optDeck[0].value());
    EXPECT_TRUE(deck.optKarten[0].value());
    EXPECT_EQ(deck.lstDeck.listCount(), 0);
    for (Label* count : {&deck.Label25, &deck.Label31, &deck.lblDeckstaerke})
        EXPECT_EQ(count->caption(), "0");
    EXPECT_EQ(deck.lblueberschrifft[13].caption(), " SF-Wert");
    EXPECT_EQ(deck.lblueberschrifft[13].font().name, "Courier New");
    EXPECT_EQ(deck.lstKartenliste.font().name, "Courier New");
    EXPECT_FALSE(deck.lstKartenliste.sorted());
    EXPECT_TRUE(deck.lstDeck.sorted());
    // "&M" lies below the client area and is the last stop of the focus order.
    EXPECT_GE(deck.Command3.top(), deck.clientHeight());
    std::vector<Control*> stops;
    for (Control* control : deck.tabOrder())
        if (control->focusable() && control->tabStop()) stops.push_back(control);
    EXPECT_EQ(stops.back(), &deck.Command3);
}

TEST_F(DeckWindow, TheHeadingFilePlacesTheHeadingsItsValidLinesName) {
    struct FileCase {
        const char* what;
        const char* bytes;                         // nullptr: no file
        std::vector<std::pair<int, Twips>> moved;  // heading, left; the others at design
    };
    std::string twenty;
    // This builds twenty lines, 100 to 2000. Only the first fourteen place a heading, so heading
    // 13 ends at 1400.
    for (int n = 1; n <= 20; ++n) twenty += " " + std::to_string(n * 100) + "\r\n";
    // In the fourteen-line case, lines that repeat a design position leave no entry in moved, and
    // "-20" shows that a negative left is taken. In the whole-number case, only " 1E3" (1000) and
    // "1.0" (1) place their headings. "12.5", a blank line, text and 99999999999 leave their
    // headings at the design position.
    const FileCase cases[] = {
        {"no file", nullptr, {}},
        {"fourteen lines",
         " 100\r\n 900\r\n-20\r\n 4320\r\n 5100\r\n 5985\r\n 6780\r\n 7590\r\n "
         "8490\r\n 9300\r\n 10170\r\n 11010\r\n 11790\r\n 12600\r\n",
         {{0, 100}, {1, 900}, {2, -20}, {13, 12600}}},
        {"twenty lines",
         twenty.c_str(),
         {{0, 100},
          {1, 200},
          {2, 300},
          {3, 400},
          {4, 500},
          {5, 600},
          {6, 700},
          {7, 800},
          {8, 900},
          {9, 1000},
          {10, 1100},
          {11, 1200},
          {12, 1300},
          {13, 1400}}},
        {"blanks around the number", "  1140  \r\n", {{0, 1140}}},
        // Mend: a short file, or lines that are no whole number, place only what they can.
        {"three lines", " 70\r\n 850\r\n 3400", {{0, 70}, {1, 850}, {2, 3400}}},
        {"lines that are no whole number",
         "abc\r\n 12.5\r\n\r\n 1E3\r\n1.0\r\n 99999999999\r\n",
         {{3, 1000}, {4, 1}}},
        {"an empty file", "", {}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed before each case so that the previous case's file cannot carry over.
        // The "no file" case depends on this.
        std::filesystem::remove(nativePath(folder.path("ueberschrift.txt")));
        if (c.bytes != nullptr) folder.write("ueberschrift.txt", c.bytes);
        open();
        std::vector<Twips> expected = kDesignLefts;
        for (const auto& [heading, left] : c.moved) expected[heading] = left;
        EXPECT_EQ(headingLefts(), expected);
        EXPECT_TRUE(messages.shown().empty());
        // Unloading makes the next open() run the window's start again, so the heading file is
        // read afresh.
        deck.unload();
    }
}

TEST_F(DeckWindow, AHeadingFileThatCannotBeReadLeavesTheDesignPositions) {
    // /proc/self/mem exists but cannot be read from its start as a plain file. This gives a
    // heading file that opens yet fails to read.
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem";
    std::filesystem::create_symlink("/proc/self/mem", nativePath(folder.path("ueberschrift.txt")));
    open();
    EXPECT_TRUE(deck.isVisible());
    EXPECT_EQ(headingLefts(), kDesignLefts);
}

TEST_F(DeckWindow, ExitAsksAndOnlyYesCloses) {
    writeCatalogue("k.txt", {TestCard("1001", "Adler")});
    open();
    click(deck.optKarten[1]);
    // The answer is queued before the click. With No, the window stays open and keeps its state.
    messages.answer(MsgResult::No);
    click(deck.cmdExit);
    EXPECT_TRUE(deck.isVisible());
    EXPECT_TRUE(deck.optKarten[1].value());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].prompt, "Sind sie sicher?");
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.shown()[0].title, "quelAbenteuer");

    messages.answer(MsgResult::Yes);
    // Esc asks the same question as Exit, which is why two identical prompts are recorded. With
    // Yes, the window unloads.
    pressEscape(deck);
    EXPECT_FALSE(deck.isLoaded());
    EXPECT_EQ(messages.prompts(),
              (std::vector<std::string>{"Sind sie sicher?", "Sind sie sicher?"}));
    open();
    // After the unload, a fresh open() starts again from the first group option.
    EXPECT_TRUE(deck.optKarten[0].value());
}

TEST_F(DeckWindow, TheCloseBoxClosesWithoutAsking) {
    open();
    // The close box unloads the window without showing any message.
    closeWindow(deck);
    EXPECT_FALSE(deck.isLoaded());
    EXPECT_TRUE(messages.shown().empty());
}
