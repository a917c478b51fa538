/*
 * Drives the adventure editor through loading .adv files and checks what it shows afterwards. Each
 * test builds a file from the fixture's helpers and loads it: a name line, a description line, the
 * third line, section lines of TAB-separated columns and a last line of notes. It then compares
 * the editor's text boxes, its table of section records, its row list and its prompts. The row
 * list need not follow the table's order. LoadingAFileItCannotTake loads a good file first and
 * takes a snapshot of the editor state, so each refused file can be shown to leave that state
 * unchanged.
 */
#include "adventure_file_fixture.h"

using namespace harness;

namespace {

// The third line of an ordinary file. A locked file holds kLockMarker there instead, and the save
// writes kLockFiller in that place.
const std::string kFiller(kLockFiller);

// Where each text field stands in a line of the full layout and of the short
// layout (-1: the short layout has no column for it).
const struct {
    // Column 0 holds the number, column 3 belongs to no text field and columns 27 to 29 hold the
    // three numbers, so none of them appear in this table. Member pointers let one loop check the
    // same field of any record as record.*field.
    std::string typAbschnitt::*field;
    int full;
    int brief;
} kColumns[] = {
    {&typAbschnitt::Story, 1, 1},          {&typAbschnitt::Flag, 2, 2},
    {&typAbschnitt::ZielA, 4, 4},          {&typAbschnitt::ZielB, 5, 5},
    {&typAbschnitt::ZielC, 6, 6},          {&typAbschnitt::ZielD, 7, -1},
    {&typAbschnitt::ZielWeiter, 8, 7},     {&typAbschnitt::Bild, 9, 8},
    {&typAbschnitt::Belohnung1, 10, 9},    {&typAbschnitt::Belohnung2, 11, 10},
    {&typAbschnitt::Belohnung3, 12, 11},   {&typAbschnitt::Hintergrund, 13, 12},
    {&typAbschnitt::Spielerdeck, 14, 13},  {&typAbschnitt::Gegnerdeck, 15, 14},
    {&typAbschnitt::Ueberschrift, 16, 15}, {&typAbschnitt::Belohnung4, 17, 16},
    {&typAbschnitt::Belohnung5, 18, 17},   {&typAbschnitt::Belohnung6, 19, 18},
    {&typAbschnitt::AuswahlA, 20, 19},     {&typAbschnitt::AuswahlB, 21, 20},
    {&typAbschnitt::AuswahlC, 22, 21},     {&typAbschnitt::AuswahlD, 23, -1},
    {&typAbschnitt::Medaillen, 24, -1},    {&typAbschnitt::Kommentar, 25, -1},
    {&typAbschnitt::Script, 26, -1},
};

// A line whose every column holds its own name: prefix and column index.
std::string lineNamingItsColumns(std::string number, std::string_view prefix, int columnCount) {
    // Columns run from 1 to at most 26, because columns 27 and up must hold numbers and a name
    // there would make the load fail. For a count of 22 this fills columns 1 to 21 with s1 to s21.
    std::vector<std::pair<int, std::string>> changes;
    for (int column = 1; column < std::min(columnCount, 27); ++column)
        changes.push_back({column, std::string(prefix) + std::to_string(column)});
    return AdventureFileTest::sectionLineWith(std::move(number), changes, columnCount);
}

}  // namespace

class LoadingAnAdventure : public AdventureFileTest {};

// Two files are loaded in a row, so the checks show that the second one replaces what the first
// set, and that neither load shows a prompt.
TEST_F(LoadingAnAdventure, TakesNameDescriptionSectionsRowsAndNotes) {
    loadFile("erst.adv", {"Erst", "", kFiller, sectionLineWith("1500", {}), "alt"});
    const std::string story =
        "Es war einmal ein langer Text,\nder weit über fünfzig Zeichen hinausgeht."_cp;
    // The name line is cut at its TAB but keeps its blanks. The LF breaks in the texts come back
    // as CR LF in the boxes and records.
    loadFile("held.adv",
             {"  Held \tRest", "Zeile 1\nZeile 2", kFiller,
              sectionLineWith("1001", {{1, "Kurz\nweiter"}, {25, "Kommentar länger als 15"_cp}}),
              sectionLineWith("1000", {{1, story}, {25, "Tor"}, {4, "1001"}}), "Notiz\nzwei"});

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(editor.txtAbenteuerName.text(), "  Held ");
    EXPECT_EQ(editor.caption(), "Abenteuer Generator v1.0, Abenteuer: " + folder.path("held.adv"));
    EXPECT_EQ(editor.txtBeschreibung.text(), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(editor.txtNotizen.text(), "Notiz\r\nzwei");
    EXPECT_EQ(editor.intAnzahlAbschnitte, 2);
    ASSERT_EQ(editor.arrAbschnitte->size(), 2u);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Nummer, 1001) << "the table keeps the file's order";
    EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "Kurz\r\nweiter");
    EXPECT_EQ(editor.arrAbschnitte->at(1).ZielA, "1001");
    ASSERT_EQ(editor.lstKnoten.listCount(), 2);
    // A row holds the number, then the comment padded or cut to 15 characters, then the first 50
    // characters of the story. "Tor" gets 12 blanks to reach 15, and "Kommentar länger als 15" is
    // cut to "Kommentar länge".
    EXPECT_EQ(editor.lstKnoten.list(0), "1000; Tor            ; " + story.substr(0, 50));
    // The row shows the story's break as LF, while the record holds CR LF.
    EXPECT_EQ(editor.lstKnoten.list(1), "1001; Kommentar länge; Kurz\nweiter"_cp);
    // Row 0 is selected and its section 1000 is shown, although 1000 is the second record in the
    // table.
    EXPECT_EQ(editor.lstKnoten.listIndex(), 0);
    EXPECT_EQ(editor.txtNummer.text(), "1000") << "row 0 is shown";
    EXPECT_EQ(editor.cboA.listCount(), 3) << "the target lists hold the loaded sections";
}

// The first section line has all 30 columns, the second the 22 of the short layout, the third only
// 16, the fewest the loader accepts. Each record starts from the values of the one before, so
// columns a line lacks keep those values.
TEST_F(LoadingAnAdventure, ReadsBothLayoutsAndKeepsWhatAShortLineDoesNotSupply) {
    loadFile(
        "spalten.adv",
        {"Spalten", "", kFiller,
         sectionLineWith(
             "1000", {{1, "f1"},   {2, "f2"},   {4, "f4"},   {5, "f5"},   {6, "f6"},   {7, "f7"},
                      {8, "f8"},   {9, "f9"},   {10, "f10"}, {11, "f11"}, {12, "f12"}, {13, "f13"},
                      {14, "f14"}, {15, "f15"}, {16, "f16"}, {17, "f17"}, {18, "f18"}, {19, "f19"},
                      {20, "f20"}, {21, "f21"}, {22, "f22"}, {23, "f23"}, {24, "f24"}, {25, "f25"},
                      {26, "f26"}, {27, "2.5"}, {28, "3.5"}, {29, " 2 "}}),
         lineNamingItsColumns("2000", "s", 22), lineNamingItsColumns("3000", "m", 16), "Notiz"});

    ASSERT_EQ(editor.intAnzahlAbschnitte, 3);
    const typAbschnitt& full = editor.arrAbschnitte->at(0);
    const typAbschnitt& brief = editor.arrAbschnitte->at(1);
    const typAbschnitt& least = editor.arrAbschnitte->at(2);
    for (const auto& c : kColumns) {
        SCOPED_TRACE(c.full);
        const std::string fromFull = "f" + std::to_string(c.full);
        EXPECT_EQ(full.*c.field, fromFull);
        // A field with no short column keeps the full line's text; ZielD, for one, stays f7 in
        // record 2000.
        const std::string fromShort = c.brief < 0 ? fromFull : "s" + std::to_string(c.brief);
        EXPECT_EQ(brief.*c.field, fromShort);
        // The 16-column line supplies short columns 1 to 15 only. Ueberschrift (short column 15)
        // becomes m15, while AuswahlA (short column 19) keeps s19 from record 2000.
        EXPECT_EQ(least.*c.field,
                  c.brief >= 0 && c.brief < 16 ? "m" + std::to_string(c.brief) : fromShort);
    }
    // 3.5 becomes 4 under the same rule, and the blanks around " 2 " are accepted for the Endtyp.
    EXPECT_EQ(full.Schwierigkeit, 2) << "halves go to the even number";
    EXPECT_EQ(full.Verhalten, 4);
    EXPECT_EQ(full.Endtyp, 2);
    EXPECT_EQ(brief.Endtyp, 2) << "a short line supplies no numbers";
    EXPECT_EQ(editor.lstKnoten.list(1), "2000; f25            ; s1")
        << "the row takes the comment the record kept";
}

// Columns of 0 to 25 characters put the TABs of a line at every place, next
// to each other too; a line of empty texts is all TABs.
TEST_F(LoadingAnAdventure, CutsColumnsOfEveryLengthAtEachTab) {
    // Column c gets c - 1 copies of the character 'a' + c, so the lengths run from 0 for column 1
    // to 25 for column 26. Column 4, for example, holds "eee".
    const auto textOf = [](int column) {
        return std::string(static_cast<std::size_t>(column - 1), static_cast<char>('a' + column));
    };
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& c : kColumns) texts.push_back({c.full, textOf(c.full)});
    // The empty columns of the second line must clear every field. Columns a short line lacks keep
    // the previous record's texts, but these empty ones do not.
    loadFile("laengen.adv", {"Längen"_cp, "", kFiller, sectionLineWith("1000", texts),
                             emptySectionLine("1001"), "Notiz"});

    ASSERT_EQ(editor.intAnzahlAbschnitte, 2);
    for (const auto& c : kColumns) {
        EXPECT_EQ(editor.arrAbschnitte->at(0).*c.field, textOf(c.full)) << c.full;
        EXPECT_EQ(editor.arrAbschnitte->at(1).*c.field, "") << c.full;
    }
}

// Lines whose first column is no number ("x", an empty line, "Wort", an empty number) are passed
// over without a prompt. The two lines with number 1000 become two records, in file order.
TEST_F(LoadingAnAdventure, SkipsLinesThatAreNoSectionsAndKeepsEqualNumbers) {
    loadFile("gemischt.adv", {"Gemischt", "", kFiller, "x", "", sectionLineWith("Wort", {}),
                              sectionLineWith("", {}), sectionLineWith("1000", {{16, "erster"}}),
                              sectionLineWith("1000", {{16, "zweiter"}})});

    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(editor.intAnzahlAbschnitte, 2);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Ueberschrift, "erster");
    EXPECT_EQ(editor.arrAbschnitte->at(1).Ueberschrift, "zweiter");
    EXPECT_EQ(editor.lstKnoten.listCount(), 2);
    EXPECT_EQ(editor.txtNotizen.text(), "") << "the last line was a section line";
}

// "a1234" stays as notes with its "a", "1234x" gives no notes, and an LF in the notes becomes CR
// LF.
TEST_F(LoadingAnAdventure, TakesTheLastLineAsNotesUnlessItBeginsLikeANumber) {
    const struct {
        const char* lastLine;
        const char* notes;
    } cases[] = {{"a1234", "a1234"}, {"1234x", ""}, {"Notiz\nzwei", "Notiz\r\nzwei"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLine);
        // The box is set first, so an empty result shows that the load emptied it rather than
        // leaving the old text.
        editor.txtNotizen.setText("vorher");
        loadFile("notizen.adv", {"Notizen", "", kFiller, c.lastLine});
        EXPECT_EQ(editor.txtNotizen.text(), c.notes);
    }
}

// With no section line the count is 0, yet the table holds one default record numbered 0, and no
// row is selected (index -1).
TEST_F(LoadingAnAdventure, WithoutSectionLinesLeavesTheEmptyRecordAndNoRow) {
    loadFile("leer.adv", {"Leer", "", kFiller, "Notiz"});
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0);
    ASSERT_TRUE(editor.arrAbschnitte);
    ASSERT_EQ(editor.arrAbschnitte->size(), 1u);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Nummer, 0);
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
    EXPECT_EQ(editor.lstKnoten.listIndex(), -1);
}

TEST_F(LoadingAnAdventure, OfTheEmptyRecordGivesSectionZeroWhoseRowShowsIt) {
    loadFile("null.adv", {"Null", "", kFiller, emptySectionLine("0"), "Notiz"});
    EXPECT_EQ(editor.intAnzahlAbschnitte, 1);
    // The row of an empty record: the number, 15 blanks for the comment, and an empty story.
    EXPECT_EQ(editor.lstKnoten.list(0), "0; " + std::string(15, ' ') + "; ");
    EXPECT_EQ(editor.lstKnoten.listIndex(), 0);
    EXPECT_EQ(editor.txtNummer.text(), "0");
    EXPECT_EQ(editor.intAktuelleNummer, 0);
}

// After a load the fields show the selected section or are empty, so leaving
// them never writes a text of the previous adventure into the new one.
TEST_F(LoadingAnAdventure, NoTextOfThePreviousAdventureReachesTheNewOne) {
    const std::string section1500 = sectionLineWith("1500", {{1, "neuer Text"}, {16, "neu"}});
    const struct {
        const char* first;
        std::vector<std::string> sectionLines;
    } cases[] = {
        {"the section 0 of an empty adventure", {emptySectionLine("0"), section1500}},
        {"a row that names no section", {sectionLineWith("10000", {}), section1500}},
        {"no section at all", {}},
    };
    // Each case loads the old adventure first, so its texts are in the boxes when the new file is
    // read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        loadFile("alt.adv", {"Alt", "", kFiller,
                             sectionLineWith("1500", {{1, "alter Text"}, {16, "alt"}}), "Notiz"});
        ASSERT_EQ(editor.txtUeberschrift.text(), "alt");
        std::vector<std::string> lines = {"Neu", "", kFiller};
        lines.insert(lines.end(), c.sectionLines.begin(), c.sectionLines.end());
        lines.push_back("Notiz");
        loadFile("neu.adv", lines);

        // In every case the fields show number 0 and empty texts after the new load.
        EXPECT_EQ(editor.txtNummer.text(), "0");
        EXPECT_EQ(editor.txtUeberschrift.text(), "");
        EXPECT_EQ(editor.txtStory.text(), "");
        // Moving the focus through the text boxes and the list lets any write-back on leaving a
        // field happen before the records are checked.
        focus(editor.txtUeberschrift);
        focus(editor.txtStory);
        focus(editor.lstKnoten);
        for (const typAbschnitt& record : *editor.arrAbschnitte) {
            EXPECT_NE(record.Ueberschrift, "alt") << record.Nummer;
            EXPECT_NE(record.Story, "alter Text") << record.Nummer;
        }
        EXPECT_TRUE(messages.shown().empty());
    }
}

// Loads a good file with one section, keeps a snapshot of the editor state and clears that load's
// messages, so every failing load can be compared against the snapshot.
class LoadingAFileItCannotTake : public LoadingAnAdventure {
  protected:
    void SetUp() override {
        loadFile("gut.adv",
                 {"Gut", "Text", kFiller, sectionLineWith("1000", {{16, "Kopf"}}), "Notiz"});
        before = editorState();
        messages.clear();
    }
    // The editor state after the good load; every refused file must leave the state equal to this.
    std::vector<std::string> before;
};

TEST_F(LoadingAFileItCannotTake, ShowsOneSentenceNamingTheFileAndKeepsTheEditor) {
    const std::string good = sectionLineWith("1000", {});
    std::vector<std::string> tooMany = {"Name", "Text", kFiller};
    // 32768 section lines, one more than the 32767 allowed. Each has the 16 columns of the
    // shortest accepted line.
    tooMany.insert(tooMany.end(), 32768, sectionLineWith("1000", {}, 16));
    const struct {
        std::vector<std::string> lines;
        std::string reason;
    } cases[] = {
        {{"Name", "Text"}, "Sie hat weniger als drei Zeilen."},
        {{}, "Sie hat weniger als drei Zeilen."},
        {{"Name", "Text", kFiller, sectionLineWith("1000", {}, 15), "Notiz"},
         "Zeile 4 hat zu wenige Spalten."},
        {{"Name", "Text", kFiller, "12", good}, "Zeile 4 hat zu wenige Spalten."},
        {{"Name", "Text", kFiller, good, sectionLineWith("3000000000", {})},
         "In Zeile 5 liegt die Abschnittsnummer „3000000000“ außerhalb des gültigen Bereichs."_cp},
        {{"Name", "Text", kFiller, sectionLineWith("1000", {{27, "leicht"}})},
         "In Zeile 4 ist der Wert „leicht“ für die Schwierigkeit keine Zahl von -32768 bis 32767."_cp},
        {{"Name", "Text", kFiller, sectionLineWith("1000", {{28, "40000"}})},
         "In Zeile 4 ist der Wert „40000“ für das Gegnerverhalten keine Zahl von -32768 bis "
         "32767."_cp},
        {{"Name", "Text", kFiller, sectionLineWith("1000", {{29, ""}})},
         "In Zeile 4 ist der Wert „“ für den Endtyp keine Zahl von -32768 bis 32767."_cp},
        {tooMany, "Sie enthält mehr als 32767 Abschnitte."_cp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        loadFile("kaputt.adv", c.lines);
        EXPECT_EQ(messages.onlyPrompt(),
                  "Die Datei „kaputt.adv“ kann nicht gelesen werden: "_cp + c.reason);
        // A refused file changes nothing: the state still equals the snapshot from SetUp.
        EXPECT_EQ(editorState(), before);
        messages.clear();
    }
}

// Only an ordinary file is read: a pipe would wait for ever, a device never end;
// one of a gigabyte is refused from its size, unread.
TEST_F(LoadingAFileItCannotTake, ThatCannotBeOpenedOrIsNoOrdinaryFileOrIsFarTooLarge) {
    // Writing a file inside ordner.adv makes that path a folder.
    folder.write("ordner.adv/darin", "");
    folder.makePipe("pipe.adv");
    // The file is 2^30 bytes, that is 1024 MB. It is refused by its size against the 64 MB limit
    // before it is read.
    folder.writeSparse("riesig.adv", std::uintmax_t{1} << 30,
                       fileOf({"Riesig", "Text", kFiller, sectionLineWith("2000", {}), "Notiz"}));
    // Each message names only the last element of the chosen path, as "zero" for /dev/zero.
    const struct {
        std::string chosen;
        std::string shown;
    } cases[] = {
        {folder.path("fehlt.adv"),
         "Die Datei „fehlt.adv“ kann nicht gelesen werden: Datei nicht gefunden."_cp},
        {folder.path("ordner.adv"),
         "Die Datei „ordner.adv“ kann nicht gelesen werden: Fehler beim Zugriff auf Pfad/Datei."_cp},
        {folder.path("pipe.adv"),
         "Die Datei „pipe.adv“ kann nicht gelesen werden: Fehler beim Zugriff auf Pfad/Datei."_cp},
        {"/dev/zero",
         "Die Datei „zero“ kann nicht gelesen werden: Fehler beim Zugriff auf Pfad/Datei."_cp},
        {folder.path("riesig.adv"),
         "Die Datei „riesig.adv“ kann nicht gelesen werden: Die Datei \"riesig.adv\" ist zu groß "
         "(1024 MB); Dateien dieser Art sind höchstens 64 MB groß."_cp},
    };
    for (const auto& c : cases) {
        loadFrom(c.chosen);
        EXPECT_EQ(messages.onlyPrompt(), c.shown);
        EXPECT_EQ(editorState(), before);
        messages.clear();
    }
}

TEST_F(LoadingAFileItCannotTake, ThatIsLockedRefusesItAndKeepsTheEditor) {
    loadFile("gesperrt.adv",
             {"Gesperrt", "", std::string(kLockMarker), sectionLineWith("2000", {}), "Notiz"});
    // A user who is not a team member gets this prompt, and the locked file is not taken.
    EXPECT_EQ(messages.onlyPrompt(),
              "Dieses Abenteuer dürfen nur Mitglieder des Quelmarkteams bearbeiten."_cp);
    EXPECT_EQ(editorState(), before);
}

TEST_F(LoadingAnAdventure, ByATeamMemberOpensAndWritesLockedAdventures) {
    editor.load();  // the load clears the flag
    editor.bolTeammitglied = true;
    loadFile("gesperrt.adv",
             {"Gesperrt", "", std::string(kLockMarker), sectionLineWith("2000", {}), "Notiz"});
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(editor.intAnzahlAbschnitte, 1);
    // The save writes kLockMarker back as the third line, so the lock survives a member's save.
    saveAs(folder.path("wieder.adv"));
    EXPECT_EQ(linesOf(folder.read("wieder.adv")).at(2), kLockMarker);
}
