/*
 * Tests renumbering through the number field: typing a number and moving focus to the section list
 * commits it. `SetUp` stores the records in the order 1002, 1004, 1001, so table index 1 is always
 * the 1004 record while the sorted list shows 1001, 1002, 1004. Section 1001 links to 1004 through
 * `ZielA`. The tests check that an accepted number rebuilds the list rows and every link combo,
 * and that refused or duplicate numbers leave everything unchanged. They also check that links
 * into the renumbered section keep the old number.
 */
#include "editor_fixture.h"

using namespace harness;
using editor_test::section;

class SectionRenumber : public EditorTest {
  protected:
    void SetUp() override {
        open();
        typAbschnitt linking = section(1001, "zwei", "Kommentar");
        linking.ZielA = "1004";
        addSections({section(1002, "drei"), section(1004, "eins"), linking});
    }

    // Types into the number field and leaves it.
    void renumber(const std::string& typed) {
        type(editor.txtNummer, typed);
        focus(editor.lstKnoten);
    }
    // Full text of every row of any list control. It is used for the section list and for each
    // link combo.
    static std::vector<std::string> rowsOf(const ListControl& list) {
        std::vector<std::string> texts;
        for (int row = 0; row < list.listCount(); ++row) texts.push_back(list.list(row));
        return texts;
    }
    std::vector<std::string> rows() { return rowsOf(editor.lstKnoten); }
};

TEST_F(SectionRenumber, GivesTheSectionItsNewNumberAndRebuildsEveryRowShort) {
    // Both cases run in order on the same section: 1004 becomes 1005 and moves to the last row
    // (2), then 1005 becomes 1000 and moves to row 0. Every row is rebuilt in the short "number;
    // story" form without the comment column.
    const struct {
        const char* typed;
        int row;
        std::vector<std::string> rows;
        std::vector<std::string> targets;  // the link lists, refilled with the new number
    } cases[] = {
        {"1005", 2, {"1001; zwei", "1002; drei", "1005; eins"}, {"0", "1001", "1002", "1005"}},
        {"1000", 0, {"1000; eins", "1001; zwei", "1002; drei"}, {"0", "1000", "1001", "1002"}},
    };
    show(1004);
    for (const auto& c : cases) {
        renumber(c.typed);
        EXPECT_TRUE(messages.shown().empty()) << c.typed;
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(editor.lstKnoten.listIndex(), c.row);
        // The remembered story row follows the section to its new row.
        EXPECT_EQ(editor.intStoryZeile, c.row);
        EXPECT_EQ(editor.intAktuelleNummer, std::stoi(c.typed));
        EXPECT_EQ(editor.arrAbschnitte->at(1).Nummer, std::stoi(c.typed));
        EXPECT_EQ(editor.txtNummer.text(), c.typed);
        EXPECT_EQ(editor.txtStory.text(), "eins");
        for (ComboBox* box : {&editor.cboA, &editor.cboB, &editor.cboC, &editor.cboD})
            EXPECT_EQ(rowsOf(*box), c.targets) << box->name();
        // `cboWeiter` holds the same numbers as the answer combos, followed by "Ende".
        std::vector<std::string> weiter = c.targets;
        weiter.push_back("Ende");
        EXPECT_EQ(rowsOf(editor.cboWeiter), weiter);
    }
    // The 1001 record still links to "1004", which after the renumber names no section.
    EXPECT_EQ(editor.arrAbschnitte->at(2).ZielA, "1004") << "links keep the old number";
}

TEST_F(SectionRenumber, LeavingTheFieldUnchangedStillRebuildsTheList) {
    show(1001);
    // Entering and leaving the field without typing still rebuilds the rows in short form. Row 0
    // (1001) stays selected and its link to 1004 is still shown.
    focus(editor.txtNummer);
    focus(editor.lstKnoten);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(rows(), (std::vector<std::string>{"1001; zwei", "1002; drei", "1004; eins"}));
    EXPECT_EQ(editor.lstKnoten.listIndex(), 0);
    EXPECT_EQ(editor.cboA.text(), "1004");
}

TEST_F(SectionRenumber, RefusedTextsSetTheFieldBackAndChangeNothing) {
    const std::string numeric = "Bitte nur Nummern für die Abschnitte verwenden."_cp;
    const std::string length = "Bitte vierstellige Nummern für die Abschnitte verwenden."_cp;
    // Texts that do not parse as a number get the first message. The rest, including signed,
    // spaced, decimal, exponent and leading-zero forms, get the second.
    const struct {
        const char* typed;
        const std::string& message;
    } cases[] = {
        {"abc", numeric}, {"12a4", numeric}, {"", numeric},    {"123", length},  {"12345", length},
        {"0123", length}, {"-100", length},  {"9e99", length}, {" 123", length}, {"12.5", length},
        {"+123", length}, {"1.5e3", length}, {"1e3 ", length}, {"0999", length},
    };
    show(1004);
    // Taken once. Each refused case must leave the rows exactly as they were before any attempt.
    const std::vector<std::string> before = rows();
    for (const auto& c : cases) {
        messages.clear();
        renumber(c.typed);
        EXPECT_EQ(messages.onlyPrompt(), c.message) << c.typed;
        EXPECT_EQ(editor.txtNummer.text(), "1004") << c.typed;
        EXPECT_EQ(rows(), before) << c.typed;
        EXPECT_EQ(editor.arrAbschnitte->at(1).Nummer, 1004);
        EXPECT_EQ(editor.intAktuelleNummer, 1004);
    }
}

TEST_F(SectionRenumber, ANumberInUseIsRefusedAndStaysTyped) {
    show(1004);
    const std::vector<std::string> before = rows();
    // Unlike a refused format, a number already in use stays typed in the field. The table is
    // unchanged.
    renumber("1002");  // the section at table index 0
    EXPECT_EQ(messages.onlyPrompt(),
              "Die Nummer wird bereits verwendet. Bitte wähle eine andere."_cp);
    EXPECT_EQ(editor.txtNummer.text(), "1002");
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Nummer, 1002);
    EXPECT_EQ(editor.arrAbschnitte->at(1).Nummer, 1004);
}

TEST_F(SectionRenumber, WithoutASelectedRowTheFieldGoesBackToTheCurrentNumber) {
    // No row is selected yet, so the field is set back to the current number, 0.
    renumber("1003");
    EXPECT_EQ(messages.onlyPrompt(), "Bitte erst einen Abenteuerabschnitt auswählen."_cp);
    EXPECT_EQ(editor.txtNummer.text(), "0");

    show(1004);
    messages.answer(MsgResult::Yes);
    // After a new adventure the field shows 1000. Leaving it unchanged with no row selected sets
    // it back to 1004, so the current number is still the one shown before the new adventure.
    click(editor.cmdNeuesAbenteuer);
    EXPECT_EQ(editor.txtNummer.text(), "1000");
    messages.clear();
    focus(editor.txtNummer);
    focus(editor.lstKnoten);
    EXPECT_EQ(messages.onlyPrompt(), "Bitte erst einen Abenteuerabschnitt auswählen."_cp);
    EXPECT_EQ(editor.txtNummer.text(), "1004");
}
