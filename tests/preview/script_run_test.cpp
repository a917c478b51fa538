// Script runs through the editor and the preview: the preview is started on a
// section and the runs follow its script, its jumps and its Weiter link.

#include <string>
#include <vector>

#include "preview_fixture.h"

namespace {

// The run tests expect this prompt after a script error. The bound tests check that their own
// message is a different one.
const std::string kScriptError =
    "Es ist ein Fehler im Scriptblock, script wird nicht korrekt abgearbeitet.";

// A script section: Flag "1" makes its story run as a script, and weiter is where the run goes
// next when no jump is taken.
typAbschnitt scriptSection(int32_t number, std::string story, std::string weiter) {
    typAbschnitt record = editor_test::section(number, std::move(story));
    record.Flag = "1";
    record.ZielWeiter = std::move(weiter);
    return record;
}

// A text section: Flag "0" and Weiter "0", with an optional script field that runs when the
// section is shown before it waits for a choice.
typAbschnitt textSection(int32_t number, std::string script = {}) {
    typAbschnitt record = editor_test::section(number, "Text");
    record.Flag = "0";
    record.ZielWeiter = "0";
    record.Script = std::move(script);
    return record;
}

}  // namespace

class ScriptRun : public PreviewTest {
  protected:
    // Setup only calls open(); each test brings its own sections through play().
    void SetUp() override { open(); }

    // Puts the sections into the editor, shows the first one and starts the preview.
    void play(const std::vector<typAbschnitt>& sections, int32_t first) {
        addSections(sections);
        show(first);
        start();
    }

    // Copies the status window's rows in list order; each row is a "name; value" string.
    std::vector<std::string> statusRows() {
        std::vector<std::string> rows;
        for (int row = 0; row < stati.lstStatis.listCount(); ++row)
            rows.push_back(stati.lstStatis.list(row));
        return rows;
    }
};

TEST_F(ScriptRun, DuelSectionRelabelsAnswersAAndBAndRunsItsScript) {
    typAbschnitt duel = textSection(1001, "duell = true");
    duel.Spielerdeck = "held.dec";
    duel.AuswahlA = "Kämpfen"_cp;
    duel.AuswahlB = "Fliehen";
    duel.AuswahlC = "Warten";
    play({duel}, 1001);

    // The deck relabels answers A and B for the duel, while C keeps its own text.
    EXPECT_EQ(preview.txtAuswahlA.text(), "Gewinnen.");
    EXPECT_EQ(preview.txtAuswahlB.text(), "Verlieren.");
    EXPECT_EQ(preview.txtAuswahlC.text(), "Warten");
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"duell; true"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ScriptRun, TextSectionRunsItsScriptAndWaitsForAChoice) {
    typAbschnitt text = textSection(1001, "def ruf = false; fackel_inv = true");
    text.Story = "and then 1002";
    // Neither a Weiter of 1002 nor a story naming 1002 moves a text section. Its script runs and
    // the preview stays at 1001.
    text.ZielWeiter = "1002";
    play({text, textSection(1002, "weiter = true")}, 1001);

    EXPECT_EQ(shownSection(), 1001);
    // Rows appear in statement order. The def adds ruf here only because no row for ruf exists
    // yet.
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"ruf; false", "fackel_inv; true"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ScriptRun, ScriptSectionFollowsWeiterAndTheNextSectionRuns) {
    typAbschnitt next = textSection(1002, "tor = true");
    next.Ueberschrift = "Am Tor";
    play({scriptSection(1001, "gold = true;\r\nschritt = 1", "1002"), next}, 1001);

    EXPECT_EQ(shownSection(), 1002);
    EXPECT_EQ(preview.lblUeberschrift.caption(), "Am Tor");
    // 1001's two statements run, then 1002's script, and their rows appear in that order. The line
    // break before schritt is dropped because it sits at a statement's start.
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"gold; true", "schritt; 1", "tor; true"}));
    EXPECT_EQ(history(), (std::vector<std::string>{"1001"})) << "runs add no history";
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ScriptRun, ConditionalStoryJumpsToTheFirstHoldingStatementsSection) {
    typAbschnitt cellar = scriptSection(1001,
                                        "if (schluessel = true) then 1012;\r\n"
                                        "and tuer = false, fackel_inv = true then 1013;\r\n",
                                        "1014");
    // The script field runs before the story. schluessel false makes the if fail, while tuer false
    // with fackel_inv true makes the and hold, so the run jumps to 1013 rather than to Weiter
    // 1014.
    cellar.Script = "schluessel = false; tuer = false; fackel_inv = true";
    play({cellar, textSection(1012), textSection(1013, "drinnen = true"), textSection(1014)}, 1001);

    EXPECT_EQ(shownSection(), 1013);
    EXPECT_EQ(statusRows().back(), "drinnen; true");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ScriptRun, WeiterToEndeEndsTheRunQuietly) {
    // A Weiter of Ende stops the run at 1001 without any message.
    play({scriptSection(1001, "gold = true", "Ende")}, 1001);

    EXPECT_EQ(shownSection(), 1001);
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"gold; true"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ScriptRun, AnErrorShowsTheMessageKeepsEarlierRowsAndStopsTheChain) {
    play({scriptSection(1001, "a = 1", "1002"), scriptSection(1002, "b = 2; def = x", "1003"),
          textSection(1003, "c = 3")},
         1001);

    // 1002's def = x raises the error after b = 2 was already written. Section 1003 never runs, so
    // c never appears.
    EXPECT_EQ(messages.onlyPrompt(), kScriptError);
    EXPECT_EQ(shownSection(), 1002) << "no Weiter after the error";
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"a; 1", "b; 2"}));
}

// A chain of sections that lead on without a choice stops after 1,000 runs,
// at the section it would have run next, with one message naming it.
TEST_F(ScriptRun, LongChainStopsAtTheBoundWithOneMessage) {
    // 1,100 sections, 2000 to 3099, each defining one variable and leading to the next, with the
    // last leading to Ende.
    std::vector<typAbschnitt> chain;
    for (int32_t number = 2000; number < 3100; ++number)
        chain.push_back(scriptSection(number, "def s" + std::to_string(number) + " = true",
                                      number == 3099 ? "Ende" : std::to_string(number + 1)));
    play(chain, 2000);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.onlyPrompt().find("Abschnitt 3000"), std::string::npos);
    EXPECT_NE(messages.onlyPrompt(), kScriptError);
    // The runs cover 2000 through 2999, which is 1,000 runs, so the chain halts at 3000 with one
    // row per run, the last being s2999.
    EXPECT_EQ(shownSection(), 3000);
    EXPECT_EQ(statusRows().size(), 1000u) << "one row per run";
    EXPECT_EQ(statusRows().back(), "s2999; true");
}

// A circle whose scripts grow the status table and scan it again and again
// stops at the bound on the chain's work long before its 1,000th run, with
// the same kind of message: here 200 assignments whose names are prefixes of
// each other in a section that leads to itself.
TEST_F(ScriptRun, ChainThatDoesTooMuchWorkStopsWithOneMessage) {
    // Builds "a = true; aa = true; ..." up to 200 a's, with no separator after the last statement.
    std::string story;
    for (int length = 1; length <= 200; ++length)
        story += std::string(length, 'a') + " = true" + (length < 200 ? "; " : "");
    // The section leads back to itself through Weiter 2000.
    play({scriptSection(2000, story, "2000")}, 2000);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.onlyPrompt(),
              "Die Vorschau hält bei Abschnitt 2000 an: Die Scripte der Abschnitte, die ohne "
              "Auswahl aufeinander folgen, lesen oder schreiben mehr als 2 Millionen Mal eine "
              "Statusvariable, das Abenteuer läuft wohl im Kreis."_cp);
    // Fewer than 1,000 event calls shows that the work bound stopped the chain before the run
    // bound could.
    EXPECT_LT(events.calls(), 1000) << "stopped before the bound on runs";
    EXPECT_LT(statusRows().size(), 3000u);

    start();  // the next start has the whole allowance again
    // The fresh chain hits the same bound again and adds a second message.
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST_F(ScriptRun, CircleStopsAndTheNextStartRunsAFreshChain) {
    // 2000's and-block has no conditions, so it always jumps to 2001, whose Weiter leads back to
    // 2000. Only the bound stops this circle.
    play({scriptSection(2000, "and then 2001", "0"), scriptSection(2001, "schritt = true", "2000")},
         2000);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.onlyPrompt().find("Abschnitt 2000"), std::string::npos);

    start();
    EXPECT_EQ(messages.shown().size(), 2u);
    // schritt is assigned on every pass, but each assignment replaces its own row, so one row
    // remains.
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"schritt; true"}));
}

TEST_F(ScriptRun, NoSectionSelectedOrAKeyThatIsNoNumberEndsSilently) {
    play({textSection(1001, "lauf = true")}, 1001);
    // Cleared so that any row seen after a call could only have come from that call.
    stati.lstStatis.clear();
    // Two more entries: one whose key is 0, and one whose first four characters are no number.
    editor.lstKnoten.addItem("0;  ");
    editor.lstKnoten.addItem("abcd; x");

    // The empty key selects no row, so the list index becomes -1. The other keys select the row
    // whose first four characters equal the key.
    for (const char* key : {"", "0;  ", "abcd"}) {
        SCOPED_TRACE(key);
        int row = -1;
        for (int i = 0; i < editor.lstKnoten.listCount(); ++i)
            if (*key != '\0' && left(editor.lstKnoten.list(i), 4) == key) row = i;
        editor.lstKnoten.setListIndex(row);
        // Calls the script handler directly, outside start().
        preview.subBehandleScript();
        EXPECT_TRUE(statusRows().empty());
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(ScriptRun, NothingRunsWhileThePreviewIsNotLoaded) {
    addSections({textSection(1001, "lauf = true")});
    show(1001);
    // The preview was never started, so the handler must neither run the script nor load either
    // window.
    preview.subBehandleScript();

    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(stati.isLoaded());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ScriptRun, ClosingThePreviewDuringAJumpEndsTheChain) {
    // The start lets messages run once; the jump along Weiter is the next time.
    events.atNextDoEvents([&] { events.atNextDoEvents([&] { harness::click(preview.cmdExit); }); });
    play({scriptSection(1001, "a = 1", "1002"), textSection(1002, "b = 2")}, 1001);

    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(stati.isLoaded()) << "nothing loads the status window again";
    // The editor has still moved to 1002 even though the preview closed during the jump.
    EXPECT_EQ(shownSection(), 1002);
    EXPECT_TRUE(messages.shown().empty());
}
