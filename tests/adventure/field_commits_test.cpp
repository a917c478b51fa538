/*
 * Checks how the editor writes a control's value into the shown section when that control loses
 * focus. SetUp loads two cards and three sections and shows 1002, which sits at index 2, so
 * shown() reads that record. Each test types or selects, then calls leave() to move focus to
 * cmdLaden so the commit runs. Texts are stored without outer spaces, targets as their text, list
 * boxes as positions and rewards as card numbers. Further tests cover the end boxes, the rewritten
 * list row, and the cases with no row, no matching section or no sections.
 */
#include "editor_fixture.h"

using namespace harness;
using editor_test::cardLine;
using editor_test::section;

class FieldCommits : public EditorTest {
  protected:
    void SetUp() override {
        writeCatalogue("karten.txt", {cardLine("1001", "Adler"), cardLine("1002", "Bär"_cp)});
        open();
        addSections({section(1000, "Erster Text", "erster"), section(1001, "Zweiter Text"),
                     section(1002, "Dritter Text")});
        show(1002);
    }

    // Index 2, because addSections put 1000, 1001 and 1002 at indexes 0, 1 and 2 in that order.
    const typAbschnitt& shown() { return editor.arrAbschnitte->at(2); }
    // Leaves the control the test worked in, so its commit runs.
    // Moves the focus to a control without a commit of its own.
    void leave() { focus(editor.cmdLaden); }
    // Returns the first row whose text equals the given text exactly, or -1 when none does.
    int row(const char* text, const ComboBox& box) {
        for (int i = 0; i < box.listCount(); ++i)
            if (box.list(i) == text) return i;
        return -1;
    }
};

// Only spaces are cut: "  \twert\r\n  " is stored as "\twert\r\n", with the tab and line break
// kept. The heading also goes to lblUeberschrift and the story to txtAbschnitt.
TEST_F(FieldCommits, TextFieldsStoreTheirTextWithoutOuterBlanks) {
    const std::pair<TextBox*, std::string typAbschnitt::*> fields[] = {
        {&editor.txtAuswahlA, &typAbschnitt::AuswahlA},
        {&editor.txtAuswahlB, &typAbschnitt::AuswahlB},
        {&editor.txtAuswahlC, &typAbschnitt::AuswahlC},
        {&editor.txtAuswahlD, &typAbschnitt::AuswahlD},
        {&editor.txtBild, &typAbschnitt::Bild},
        {&editor.txtHintergrund, &typAbschnitt::Hintergrund},
        {&editor.txtSpielerdeck, &typAbschnitt::Spielerdeck},
        {&editor.txtGegnerdeck, &typAbschnitt::Gegnerdeck},
        {&editor.txtScript, &typAbschnitt::Script},
        {&editor.txtMedaillen, &typAbschnitt::Medaillen},
        {&editor.txtUeberschrift, &typAbschnitt::Ueberschrift},
        {&editor.txtKommentar, &typAbschnitt::Kommentar},
        {&editor.txtStory, &typAbschnitt::Story},
    };
    for (const auto& [box, field] : fields) {
        type(*box, "  \twert\r\n  ");
        leave();
        EXPECT_EQ(shown().*field, "\twert\r\n") << box->name();
        EXPECT_EQ(box->text(), "  \twert\r\n  ") << "the box keeps what was typed";
    }
    EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "Erster Text") << "other sections untouched";
    EXPECT_EQ(editor.lblUeberschrift.caption(), "\twert\r\n");
    EXPECT_EQ(editor.txtAbschnitt.text(), "\twert\r\n");
}

TEST_F(FieldCommits, TargetListsStoreTheChosenText) {
    const std::pair<ComboBox*, std::string typAbschnitt::*> targets[] = {
        {&editor.cboA, &typAbschnitt::ZielA},           {&editor.cboB, &typAbschnitt::ZielB},
        {&editor.cboC, &typAbschnitt::ZielC},           {&editor.cboD, &typAbschnitt::ZielD},
        {&editor.cboWeiter, &typAbschnitt::ZielWeiter},
    };
    // Focusing and leaving an untouched target list stores the 0 it shows, replacing the new
    // section's empty field.
    for (const auto& [box, field] : targets) {
        EXPECT_EQ(shown().*field, "") << "a new section's targets are empty";
        focus(*box);
        leave();
        EXPECT_EQ(shown().*field, "0") << "leaving without a change stores what is shown";
        select(*box, row("1001", *box));
        leave();
        EXPECT_EQ(shown().*field, "1001") << box->name();
    }
    // Only cboWeiter offers Ende, and it is stored as that text.
    select(editor.cboWeiter, row("Ende", editor.cboWeiter));
    leave();
    EXPECT_EQ(shown().ZielWeiter, "Ende");
}

TEST_F(FieldCommits, ListPositionsStoreTheSelectedItemOrMinusOne) {
    const struct {
        ComboBox& box;
        const char* typed;
        const char* flag;
        int16_t position;
    } cases[] = {
        {editor.cboFlag, "Script", "1", 0},     {editor.cboFlag, "Text", "0", 0},
        {editor.cboFlag, "Skript", "-1", 0},    {editor.cboSchwierigkeit, "3", "", 2},
        {editor.cboSchwierigkeit, "7", "", -1}, {editor.cboVerhalten, "Aggresiv", "", 2},
        {editor.cboVerhalten, "wild", "", -1},
    };
    // cboFlag stores Script as 1, Text as 0 and a word not in its list as -1. Difficulty and
    // behaviour store the item's position, for example "3" at position 2, or -1 for text that
    // matches no item.
    for (const auto& c : cases) {
        type(c.box, c.typed);
        leave();
        if (&c.box == &editor.cboFlag)
            EXPECT_EQ(shown().Flag, c.flag) << c.typed;
        else if (&c.box == &editor.cboSchwierigkeit)
            EXPECT_EQ(shown().Schwierigkeit, c.position) << c.typed;
        else
            EXPECT_EQ(shown().Verhalten, c.position) << c.typed;
    }
}

TEST_F(FieldCommits, RewardsStoreTheCardNumberAndZeroForNone) {
    ComboBox* rewards[] = {&editor.cboBelohnung1, &editor.cboBelohnung2, &editor.cboBelohnung3,
                           &editor.cboBelohnung4, &editor.cboBelohnung5, &editor.cboBelohnung6};
    std::string typAbschnitt::*fields[] = {&typAbschnitt::Belohnung1, &typAbschnitt::Belohnung2,
                                           &typAbschnitt::Belohnung3, &typAbschnitt::Belohnung4,
                                           &typAbschnitt::Belohnung5, &typAbschnitt::Belohnung6};
    for (int i = 0; i < 6; ++i) {
        // Alternates Bär (1002) and Adler (1001) across the six lists, then picks row 0, the empty
        // item, whose data 0 is stored.
        select(*rewards[i], row(i % 2 ? "Adler" : "Bär"_cp.c_str(), *rewards[i]));
        leave();
        EXPECT_EQ(shown().*fields[i], i % 2 ? "1001" : "1002") << rewards[i]->name();
        select(*rewards[i], 0);
        leave();
        EXPECT_EQ(shown().*fields[i], "0") << rewards[i]->name();
    }
}

// After the reload no section has been shown, so the current number is set by hand and the handler
// is called directly; with listIndex -1 it stores 0.
TEST_F(FieldCommits, ARewardCommitBeforeAnySelectionStoresZero) {
    editor.unload();
    open();
    addSection(section(1000));
    editor.intAktuelleNummer = 1000;
    ASSERT_EQ(editor.cboBelohnung3.listIndex(), -1);
    editor.cboBelohnung3_LostFocus();
    EXPECT_EQ(editor.arrAbschnitte->at(0).Belohnung3, "0");
}

// Each box's commit sets Endtyp from its own check, 1 for Sieg and 2 for Niederlage, and a checked
// box clears the other. Moving the focus to Niederlage runs Sieg's commit: Endtyp becomes 1 and
// Niederlage is cleared. Leaving the now unchecked Niederlage stores 0 and does not touch Sieg.
TEST_F(FieldCommits, TheEndBoxThatLosesTheFocusDecidesAlone) {
    click(editor.chkEndeSieg);
    leave();
    EXPECT_EQ(shown().Endtyp, 1);
    click(editor.chkEndeNiederlage);
    leave();
    EXPECT_EQ(shown().Endtyp, 2);
    EXPECT_EQ(editor.chkEndeSieg.value(), 0);
    click(editor.chkEndeSieg);
    EXPECT_EQ(editor.chkEndeNiederlage.value(), 1) << "nothing happens before the focus leaves";
    focus(editor.chkEndeNiederlage);
    EXPECT_EQ(shown().Endtyp, 1);
    EXPECT_EQ(editor.chkEndeNiederlage.value(), 0);
    leave();  // passing through the unchecked box
    EXPECT_EQ(shown().Endtyp, 0);
    EXPECT_EQ(editor.chkEndeSieg.value(), 1) << "the other box keeps its check";
}

// A row reads "number; comment fitted to 15 characters; story". "zwanzig Zeichen lang" (20) is cut
// to "zwanzig Zeichen", and "erster" (6) is padded with 9 spaces.
TEST_F(FieldCommits, CommentAndStoryRewriteTheShownRow) {
    type(editor.txtKommentar, "  zwanzig Zeichen lang  ");
    leave();
    EXPECT_EQ(shown().Kommentar, "zwanzig Zeichen lang");
    EXPECT_EQ(editor.lstKnoten.list(2), "1002; zwanzig Zeichen; Dritter Text");

    type(editor.txtStory, " \r\nNeuer Text\r\n ");
    leave();
    EXPECT_EQ(shown().Story, "\r\nNeuer Text\r\n");
    EXPECT_EQ(editor.lstKnoten.list(2), "1002; zwanzig Zeichen; \r\nNeuer Text\r\n");
    EXPECT_EQ(editor.txtAbschnitt.text(), "\r\nNeuer Text\r\n");

    show(1000);
    type(editor.txtStory, "Neu");
    leave();
    EXPECT_EQ(editor.lstKnoten.list(0), "1000; erster         ; Neu")
        << "the story form takes the stored comment";
}

// With no row selected intStoryZeile is -1, so the story is dropped; the comment is still stored,
// but no row shows it.
TEST_F(FieldCommits, WithoutASelectedRowTheStoryIsNotCommittedAndNoRowRewritten) {
    editor.lstKnoten.setListIndex(-1);
    type(editor.txtStory, "verloren");
    EXPECT_EQ(editor.intStoryZeile, -1);
    leave();
    EXPECT_EQ(shown().Story, "Dritter Text");
    type(editor.txtKommentar, "bleibt");
    leave();
    EXPECT_EQ(shown().Kommentar, "bleibt");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(editor.lstKnoten.list(row).find("bleibt"), std::string::npos);
}

// 1005 matches no record, so no field is written and the heading label keeps its design caption.
TEST_F(FieldCommits, ACurrentNumberThatNamesNoSectionWritesNothing) {
    editor.intAktuelleNummer = 1005;  // e.g. the shown section was deleted
    type(editor.txtUeberschrift, "verirrt");
    type(editor.txtKommentar, "verirrt");
    type(editor.txtStory, "verirrt");
    click(editor.chkEndeSieg);
    leave();
    for (const typAbschnitt& record : *editor.arrAbschnitte) {
        EXPECT_NE(record.Ueberschrift, "verirrt") << record.Nummer;
        EXPECT_NE(record.Kommentar, "verirrt") << record.Nummer;
        EXPECT_EQ(record.Endtyp, 0) << record.Nummer;
    }
    EXPECT_EQ(editor.lstKnoten.list(0), "1000; erster         ; Erster Text");
    EXPECT_EQ(editor.lblUeberschrift.caption(), "Überschrifft"_cp);
}

TEST_F(FieldCommits, WithoutSectionsLeavingAnyControlChangesNothing) {
    editor.unload();
    open();
    // The number field renumbers instead of committing; it has tests of its own.
    for (Control* control : editor.tabOrder())
        if (control->focusable() && control->kind() != ControlKind::CommandButton &&
            control != &editor.txtNummer)
            focus(*control);
    leave();
    // Without sections the table stays unset after every commit.
    EXPECT_FALSE(editor.arrAbschnitte.has_value());
    // A one-record table, with the section count still 0, takes no heading either, and no message
    // appears.
    editor.arrAbschnitte.emplace(1);
    type(editor.txtUeberschrift, "nichts");
    leave();
    EXPECT_EQ(editor.arrAbschnitte->at(0).Ueberschrift, "");
    EXPECT_TRUE(messages.shown().empty())
        << (messages.shown().empty() ? "" : messages.shown()[0].prompt);
}
