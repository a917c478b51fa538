/*
 * Tests creating a section through the new-section dialog. confirm() types the number, heading,
 * comment and story and presses OK. The editor must then hold a new record, show a new list row,
 * rebuild its target lists and display the section, with the dialog unloaded. Further tests check
 * comment padding in the row, refused numbers with their messages, duplicate numbers, creating
 * after a new adventure, creating from an editor without a table and creating after the editor was
 * closed.
 */
#include "new_section_fixture.h"

using namespace harness;
using editor_test::section;

using NewSectionCreate = NewSectionTest;

TEST_F(NewSectionCreate, OkAddsRowRecordAndTargetsShowsTheSectionAndCloses) {
    typAbschnitt first = section(1000, "Anfang");
    // ZielA is set here only to be read back unchanged at the end.
    first.ZielA = "1000";
    addSection(first);
    show(1000);
    openDialog();
    // The comment has 20 characters, and the story has spaces around it and a CRLF inside, so the
    // record and the row can be told apart.
    confirm("1001", "Höhle"_cp, "Kommentar mit 20 Zch", "  Es war\r\neinmal  ");

    EXPECT_FALSE(dialog.isLoaded());
    ASSERT_EQ(editor.intAnzahlAbschnitte, 2);
    const typAbschnitt& made = editor.arrAbschnitte->at(1);
    EXPECT_EQ(made.Nummer, 1001);
    EXPECT_EQ(made.Ueberschrift, "Höhle"_cp);
    EXPECT_EQ(made.Kommentar, "Kommentar mit 20 Zch") << "stored whole";
    EXPECT_EQ(made.Story, "  Es war\r\neinmal  ") << "stored as typed";
    for (const std::string* field : {&made.ZielA, &made.ZielB, &made.ZielC, &made.ZielD,
                                     &made.ZielWeiter, &made.Flag, &made.Belohnung1, &made.Script})
        EXPECT_EQ(*field, "");
    EXPECT_EQ(std::make_tuple(made.Schwierigkeit, made.Verhalten, made.Endtyp),
              std::make_tuple(int16_t{0}, int16_t{0}, int16_t{0}));

    // A row is the number, "; ", the comment cut or padded to 15 characters, "; " and the trimmed
    // story. So "Kommentar mit 20 Zch" becomes "Kommentar mit 2", and section 1000's empty comment
    // becomes 15 spaces.
    EXPECT_EQ(rows(editor.lstKnoten),
              (std::vector<std::string>{"1000; " + std::string(15, ' ') + "; Anfang",
                                        "1001; Kommentar mit 2; Es war\r\neinmal"}));
    EXPECT_EQ(editor.lstKnoten.listIndex(), 1);
    EXPECT_EQ(editor.intAktuelleNummer, 1001);
    EXPECT_EQ(editor.txtNummer.text(), "1001");
    EXPECT_EQ(editor.txtUeberschrift.text(), "Höhle"_cp);
    EXPECT_EQ(editor.cboA.text(), "0") << "an empty target shows 0";
    // The target lists are rebuilt from "0" plus each section number; cboWeiter also ends with
    // "Ende".
    EXPECT_EQ(rows(editor.cboA), (std::vector<std::string>{"0", "1000", "1001"}));
    EXPECT_EQ(rows(editor.cboWeiter), (std::vector<std::string>{"0", "1000", "1001", "Ende"}));
    EXPECT_EQ(editor.arrAbschnitte->at(0).ZielA, "1000") << "the shown section was left alone";
}

TEST_F(NewSectionCreate, ShortCommentsArePaddedInTheRow) {
    const struct {
        const char* number;
        const char* comment;
        const char* row;
    } cases[] = {
        {"2000", "abc", "2000; abc            ; x"},
        {"2001", "genau funfzehn.", "2001; genau funfzehn.; x"},
        {"2002", "", "2002;                ; x"},
    };
    // "abc" gets 12 spaces to reach 15 characters, "genau funfzehn." already has exactly 15, and
    // the story " x " is trimmed to "x".
    for (const auto& c : cases) {
        openDialog();
        confirm(c.number, "", c.comment, " x ");
        EXPECT_EQ(editor.lstKnoten.list(editor.lstKnoten.listIndex()), c.row);
    }
}

TEST_F(NewSectionCreate, RefusedNumbersChangeNothingAndKeepTheDialogFilled) {
    const char* const numeric = "Bitte nur Nummern eigeben.";
    const char* const length = "Bitte eine vierstellige Nummer verwenden.";
    // Only "abcd", "12a" and "" get the numbers-only prompt. Every other entry gets the four-digit
    // prompt, including the four-character "0123" and "0999", exponent forms, signs and
    // surrounding spaces.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"abcd", numeric}, {"12a", numeric}, {"", numeric},     {"123", length},
        {"12345", length}, {"0123", length}, {"-100", length},  {"9e99", length},
        {" 123", length},  {"123 ", length}, {"1.5e3", length}, {"12.5", length},
        {"+123", length},  {"1e3", length},  {"1E03", length},  {"0999", length},
    };
    addSection(section(1000, "Anfang"));
    show(1000);
    openDialog();
    // The dialog stays open through all cases, so each confirm retypes every field in the same
    // dialog.
    for (const auto& c : cases) {
        messages.clear();
        confirm(c.typed, "Kopf", "Notiz", "Text");
        EXPECT_EQ(messages.onlyPrompt(), c.message) << c.typed;
        EXPECT_TRUE(dialog.isVisible()) << c.typed;
        EXPECT_EQ(dialog.txtNummer.text(), c.typed);
        EXPECT_EQ(dialog.txtKommentar.text(), "Notiz");
        EXPECT_EQ(editor.intAnzahlAbschnitte, 1) << c.typed;
        EXPECT_EQ(editor.lstKnoten.listCount(), 1) << c.typed;
    }
}

TEST_F(NewSectionCreate, ANumberAlreadyListedIsRefused) {
    addSections({section(1000), section(1001)});
    show(1000);
    openDialog();
    confirm("1001", "Kopf", "Notiz", "Text");
    EXPECT_EQ(messages.onlyPrompt(), "Diese Nummer wird schon verwendet.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.cboUeberschrift.text(), "Kopf");
    EXPECT_EQ(dialog.txtStory.text(), "Text");
    EXPECT_EQ(editor.intAnzahlAbschnitte, 2);
    EXPECT_EQ(editor.lstKnoten.listCount(), 2);
    EXPECT_EQ(editor.lstKnoten.listIndex(), 0) << "the selection stays";
    // Called directly, the creating function refuses an existing number by returning false.
    EXPECT_FALSE(editor.fctNeuerAbschnitt("1000", "", "", ""));
}

TEST_F(NewSectionCreate, TheFirstSectionAfterANewAdventureTakesIndexZero) {
    addSections({section(1000), section(1001)});
    messages.answer(MsgResult::Yes);
    click(editor.cmdNeuesAbenteuer);
    openDialog();
    EXPECT_EQ(dialog.txtNummer.text(), "1001") << "proposed from the field's 1000";
    // Clearing leaves the table with one empty record and a count of 0. The new section takes that
    // slot instead of being appended, so the size stays 1.
    confirm("1001", "", "", "Neu");
    ASSERT_EQ(editor.arrAbschnitte->size(), 1u);
    EXPECT_EQ(editor.intAnzahlAbschnitte, 1);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "Neu");
}

TEST_F(NewSectionCreate, AFreshEditorGrowsItsTableFromNothing) {
    ASSERT_FALSE(editor.arrAbschnitte);
    // With no table yet, the creating function allocates one, stores the section and shows it.
    EXPECT_TRUE(editor.fctNeuerAbschnitt("1000", "Kopf", "", "Text"));
    ASSERT_TRUE(editor.arrAbschnitte);
    EXPECT_EQ(editor.arrAbschnitte->size(), 1u);
    EXPECT_EQ(editor.intAktuelleNummer, 1000);
    EXPECT_EQ(editor.txtStory.text(), "Text");
}

TEST_F(NewSectionCreate, OkAfterTheEditorWasClosedBringsTheEditorBackWithTheSection) {
    addSection(section(1000));
    show(1000);
    openDialog();
    messages.answer(MsgResult::Yes);
    // Yes to the exit prompt unloads the editor while the dialog stays visible. Confirming then
    // loads the editor anew, so section 1000 is gone and only 1005 is listed.
    click(editor.cmdExit);
    ASSERT_FALSE(editor.isLoaded());
    ASSERT_TRUE(dialog.isVisible()) << "closing the editor leaves the dialog open";

    confirm("1005", "Neu", "", "Wieder da");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(editor.intAnzahlAbschnitte, 1) << "the editor starts afresh when it loads";
    EXPECT_EQ(rows(editor.lstKnoten),
              std::vector<std::string>{"1005; " + std::string(15, ' ') + "; Wieder da"});
    EXPECT_EQ(editor.txtNummer.text(), "1005");
    EXPECT_EQ(editor.txtUeberschrift.text(), "Neu");
}
