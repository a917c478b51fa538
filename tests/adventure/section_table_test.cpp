/*
 * Tests `fctFindeKnoten`, which turns a number text into a table index, and
 * `subGibKnotenInfoZurueck`, which hands out four fields of a record given its index.
 */
#include "editor_fixture.h"
#include "platform/runtime_error.h"

using editor_test::section;

class SectionTableTest : public EditorTest {
  protected:
    void SetUp() override { open(); }
};

TEST_F(SectionTableTest, WithoutSectionsEveryLookupIsMinusOne) {
    // With no sections every text gives -1, even non-numbers, so no type mismatch is raised then.
    for (const char* text : {"1000", " 0", "", "abc"}) EXPECT_EQ(editor.fctFindeKnoten(text), -1);
    editor.arrAbschnitte.emplace(1);  // the empty record of a new adventure
    // The count is still 0, so the record with number 0 is not found.
    EXPECT_EQ(editor.fctFindeKnoten("0"), -1);
}

TEST_F(SectionTableTest, FindsTheFirstIndexOfTheFlooredNumberOrFallsBackToZero) {
    addSections({section(1000), section(1001), section(1002), section(1001), section(-3)});
    const struct {
        const char* text;
        int16_t index;
    } cases[] = {
        {"1001", 1}, {" 1001", 1}, {"1001 ", 1}, {"1001.9", 1}, {"1002", 2},    {"1000", 0},
        {"1003", 0}, {"0", 0},     {"-3", 4},    {"-2.5", 4},   {"1.001e3", 1}, {"1.002e3", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(editor.fctFindeKnoten(c.text), c.index) << c.text;
}

TEST_F(SectionTableTest, ATextThatIsNoNumberIsATypeMismatch) {
    addSection(section(1000));
    // Texts that are no number, including row keys cut from list rows such as "0;  ", raise a type
    // mismatch.
    for (const char* text : {"abc", "", "0;  ", "12; "}) {
        try {
            editor.fctFindeKnoten(text);
            ADD_FAILURE() << text;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), err::TypeMismatch) << text;
        }
    }
}

TEST_F(SectionTableTest, HandsOutKindStoryScriptAndPlayerDeck) {
    typAbschnitt duel = section(1001, "if gold=true then 1002");
    duel.Flag = "1";
    duel.Script = "gold=true";
    duel.Spielerdeck = "wald.dec";
    addSections({section(1000, "Anfang"), duel});
    // Every out-parameter starts as "x", so each one must be overwritten. Record 0 has an empty
    // flag, script and deck, and those come back as empty strings.
    std::string flag = "x", story = "x", script = "x", deck = "x";
    editor.subGibKnotenInfoZurueck(1, flag, story, script, deck);
    EXPECT_EQ(flag, "1");
    EXPECT_EQ(story, "if gold=true then 1002");
    EXPECT_EQ(script, "gold=true");
    EXPECT_EQ(deck, "wald.dec");
    editor.subGibKnotenInfoZurueck(0, flag, story, script, deck);
    EXPECT_EQ(std::make_tuple(flag, story, script, deck),
              std::make_tuple(std::string(), std::string("Anfang"), std::string(), std::string()));
}
