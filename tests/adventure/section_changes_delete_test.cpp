/*
 * Tests the delete command, plus renumbering where the current number names no section, by driving
 * the editor with clicks, typing and focus changes. `messages.answer` sets the reply the next
 * confirmation gets, and `messages.onlyPrompt` reads the one message shown. Each test opens the
 * editor in `SetUp`, adds sections, shows one by selecting its list row, then acts. Afterwards it
 * checks the section table, the list rows and the fields. The table keeps the order sections were
 * added in, while the list is sorted by number, so the two views are checked separately.
 */
#include <functional>

#include "editor_fixture.h"

using namespace harness;
using editor_test::section;

class SectionDelete : public EditorTest {
  protected:
    void SetUp() override { open(); }

    // Numbers of all records in table order, not list order, so a test can see which record was
    // taken out and that the others kept their places.
    std::vector<int32_t> numbers() {
        std::vector<int32_t> result;
        for (const typAbschnitt& record : *editor.arrAbschnitte) result.push_back(record.Nummer);
        return result;
    }
    // First four characters of each list row. For four-digit numbers that is the number; for
    // shorter numbers it includes part of the "; " separator.
    std::vector<std::string> keys() {
        std::vector<std::string> result;
        for (int row = 0; row < editor.lstKnoten.listCount(); ++row)
            result.push_back(left(editor.lstKnoten.list(row), 4));
        return result;
    }
};

// With no row selected, deleting only shows an OK-only prompt, and the section count stays at 2.
TEST_F(SectionDelete, WithoutASelectedRowItAsksForOne) {
    addSections({section(1000), section(1001)});
    click(editor.cmdAbschnittLoeschen);
    EXPECT_EQ(messages.onlyPrompt(), "Bitte zuerst einen Abschnitt aus der Liste auswählen."_cp);
    EXPECT_EQ(messages.shown().front().buttons, MsgButtons::OK);
    EXPECT_EQ(editor.intAnzahlAbschnitte, 2);
}

TEST_F(SectionDelete, AnsweringNoKeepsTheSection) {
    addSections({section(1000), section(1001), section(1002)});
    show(1002);
    // The No reply is set before the click, so the YesNo confirmation gets it; the table, the list
    // and the selected row (1002 is the third sorted row) stay as they were.
    messages.answer(MsgResult::No);
    click(editor.cmdAbschnittLoeschen);
    EXPECT_EQ(messages.onlyPrompt(), "Den Abschnitt 1002 wirklich löschen?"_cp);
    EXPECT_EQ(messages.shown().front().buttons, MsgButtons::YesNo);
    EXPECT_EQ(numbers(), (std::vector<int32_t>{1000, 1001, 1002}));
    EXPECT_EQ(editor.lstKnoten.listCount(), 3);
    EXPECT_EQ(editor.lstKnoten.listIndex(), 2);
}

TEST_F(SectionDelete, RemovesTheCurrentSectionAndShowsTheFirstRow) {
    // The table's order differs from the list's: the record goes by its number.
    typAbschnitt first = section(1000, "Anfang");
    first.ZielA = "1002";
    first.ZielB = "1001";
    // Table order is 1004, 1002, 1000, 1003, 1001. Deleting 1002 removes table index 1, so the
    // others keep their relative order: 1004, 1000, 1003, 1001.
    addSections({section(1004), section(1002), first, section(1003), section(1001)});
    show(1002);
    messages.answer(MsgResult::Yes);
    click(editor.cmdAbschnittLoeschen);

    EXPECT_EQ(numbers(), (std::vector<int32_t>{1004, 1000, 1003, 1001}));
    EXPECT_EQ(editor.intAnzahlAbschnitte, 4);
    EXPECT_EQ(keys(), (std::vector<std::string>{"1000", "1001", "1003", "1004"}));
    // After a delete, the sorted list's row 0 (1000) is shown, not the 1001 or 1003 rows that
    // neighboured 1002.
    EXPECT_EQ(editor.lstKnoten.listIndex(), 0) << "the first row, not a neighbour";
    EXPECT_EQ(editor.intAktuelleNummer, 1000);
    EXPECT_EQ(editor.txtStory.text(), "Anfang");
    // 1002 is no longer among the combo's items, so `ZielA` shows "0". The record still holds
    // "1002": after the erase, table index 1 is the 1000 record.
    EXPECT_EQ(editor.cboA.text(), "0") << "its target was deleted";
    EXPECT_EQ(editor.cboB.text(), "1001");
    // Expected items: "0" plus 1000, 1001, 1003 and 1004.
    EXPECT_EQ(editor.cboA.listCount(), 5) << "0 and the four numbers left";
    EXPECT_EQ(editor.arrAbschnitte->at(1).ZielA, "1002") << "links are not changed";
}

TEST_F(SectionDelete, DeletingTheOnlySectionLeavesAnAdventureWithoutSections) {
    // Deleting the last section leaves one empty record with number 0 and an empty story, a count
    // of 0 and an empty list. The fields still show the deleted text.
    addSection(section(1000, "Einzig", "nur einer"));
    show(1000);
    messages.answer(MsgResult::Yes);
    click(editor.cmdAbschnittLoeschen);

    EXPECT_EQ(editor.intAnzahlAbschnitte, 0);
    ASSERT_EQ(editor.arrAbschnitte->size(), 1u);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Nummer, 0);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "");
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
    EXPECT_EQ(editor.txtStory.text(), "Einzig") << "the fields keep the deleted section";

    // A comment typed after the delete and committed by leaving the field must not reach the empty
    // record.
    type(editor.txtKommentar, "geht ins Leere");
    focus(editor.lstKnoten);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Kommentar, "");

    // Creating a section reuses the empty record instead of appending, so the table size stays 1.
    EXPECT_TRUE(editor.fctNeuerAbschnitt("1001", "", "", "Neu"));
    ASSERT_EQ(editor.arrAbschnitte->size(), 1u);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Nummer, 1001);
}

// Deleting and renumbering act on the section shown: when the current number
// names no section, the lookup's fallback to table index 0 must not count.
TEST_F(SectionDelete, NeitherDeletingNorRenumberingActsOnAnotherSectionThanTheOneShown) {
    const std::string notShown = "Dieser Abschnitt kann nicht angezeigt und darum auch nicht "_cp;
    const struct {
        const char* action;
        std::function<void(frmAbenteuerbuilder&)> act;
        std::string message;
    } cases[] = {
        {"delete", [](frmAbenteuerbuilder& e) { click(e.cmdAbschnittLoeschen); },
         notShown + "gelöscht werden."_cp},
        {"renumber",
         [](frmAbenteuerbuilder& e) {
             type(e.txtNummer, "1003");
             focus(e.lstKnoten);
         },
         notShown + "umnummeriert werden."},
    };
    addSections({section(1000), section(1001)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        show(1001);
        // With 1001 shown, the current number is forced to 1005. Looking up 1005 would fall back
        // to table index 0 (section 1000), so this checks that each action refuses instead of
        // touching 1000.
        editor.intAktuelleNummer = 1005;  // names no section
        // Cleared per case, so `onlyPrompt` sees only this action's message.
        messages.clear();
        // Both cases must leave the table and the list unchanged.
        c.act(editor);
        EXPECT_EQ(messages.onlyPrompt(), c.message);
        EXPECT_EQ(numbers(), (std::vector<int32_t>{1000, 1001}));
        EXPECT_EQ(keys(), (std::vector<std::string>{"1000", "1001"}));
    }
}

// An empty adventure is saved with one section numbered 0; loaded again, its
// row is selected and shown, and the section can go or get a number.
TEST_F(SectionDelete, TheZeroSectionIsShownAndCanBeDeletedOrRenumbered) {
    // A one-digit number gives the row key "0;  ". Selecting the row shows number 0 and makes it
    // current.
    addSection(section(0));
    editor.lstKnoten.setListIndex(0);
    ASSERT_EQ(left(editor.lstKnoten.list(0), 4), "0;  ");
    EXPECT_EQ(editor.txtNummer.text(), "0");
    EXPECT_EQ(editor.intAktuelleNummer, 0);

    // Renumbering from 0 to 1000 is accepted without any message.
    type(editor.txtNummer, "1000");
    focus(editor.lstKnoten);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(numbers(), std::vector<int32_t>{1000});
    EXPECT_EQ(keys(), std::vector<std::string>{"1000"});
    EXPECT_EQ(editor.intAktuelleNummer, 1000);

    // Puts the zero section back by writing the record and its list row directly, without a
    // renumber, so that deleting it can be tested next.
    editor.arrAbschnitte->edit(0, [](typAbschnitt& s) { s.Nummer = 0; });
    editor.lstKnoten.setList(0, "0;                ; ");
    editor.lstKnoten.setListIndex(0);
    messages.answer(MsgResult::Yes);
    click(editor.cmdAbschnittLoeschen);
    // The confirmation names number 0, and after Yes no section and no row remain.
    EXPECT_EQ(messages.onlyPrompt(), "Den Abschnitt 0 wirklich löschen?"_cp);
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0);
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
}
