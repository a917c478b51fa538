/*
 * Tests the editor's six file-picker buttons, each run from one row of kPickers. A row ties a
 * button to the text field it fills, the section record field it stores into, the file name it
 * sets on CommonDialog1 and two flags for what happens when no file name comes back. The
 * FilePickers fixture opens the editor with sections 1000 and 1001 and shows 1000. Before each
 * click, prepare() gives the record, the field and the dialog known, differing values and counts
 * the dialog requests so far, so a test can tell what that one click changed. The tests cover the
 * bare name taken from a path, storing while another window holds the activation, dialog outcomes,
 * an empty choice, an editor without sections and the file name each dialog starts from.
 */
#include "editor_fixture.h"
#include "platform/runtime_error.h"
#include "preview/frmStati.h"

using namespace harness;
using editor_test::section;

namespace {

using Editor = frmAbenteuerbuilder;

// One row per picker button. The members are pointers to members, so a single test body reaches
// every button, its field and its record field through editor.*button and similar. The last two
// rows share their field and record field with the first two, so two buttons write txtSpielerdeck
// and Spielerdeck, and two write txtGegnerdeck and Gegnerdeck.
struct Picker {
    CommandButton Editor::*button;
    TextBox Editor::*field;
    std::string typAbschnitt::*stored;
    const char* fileNameSet;  // nullptr: the dialog keeps its last file name
    // Also the pickers that go on to the focus step without a file name.
    bool focusesField;
    // Without a file name it still stores the unchanged field.
    bool storesWithoutChoice;
};

// clang-format off
const Picker kPickers[] = {
    // button                           field                    record field                 name set  focus  stores without choice
    {&Editor::cmdSpielerdeck,           &Editor::txtSpielerdeck, &typAbschnitt::Spielerdeck, "*.dec",  true,  false},
    {&Editor::cmdGegnerdeck,            &Editor::txtGegnerdeck,  &typAbschnitt::Gegnerdeck,  "*.dec",  true,  true},
    {&Editor::cmdHintergrundAuswaehlen, &Editor::txtHintergrund, &typAbschnitt::Hintergrund, nullptr,  true,  false},
    {&Editor::cmdBildAuswaehlen,        &Editor::txtBild,        &typAbschnitt::Bild,        nullptr,  false, false},
    {&Editor::cmdSpielerdeckwaehlen,    &Editor::txtSpielerdeck, &typAbschnitt::Spielerdeck, nullptr,  false, false},
    {&Editor::cmdGegnerdeckwaehlen,     &Editor::txtGegnerdeck,  &typAbschnitt::Gegnerdeck,  nullptr,  false, false},
};
// clang-format on

}  // namespace

class FilePickers : public EditorTest {
  protected:
    // With two sections a test can show 1001 and then 1000 again. That reloads the fields from the
    // record and so shows whether a value was really stored.
    void SetUp() override {
        open();
        addSections({section(1000), section(1001)});
        show(1000);
    }

    CommandButton& button(const Picker& p) { return editor.*p.button; }
    TextBox& field(const Picker& p) { return editor.*p.field; }
    // Index 0 of the table is section 1000, the first section SetUp adds and the one it shows.
    const std::string& stored(const Picker& p) { return editor.arrAbschnitte->at(0).*p.stored; }

    // The field shows a text of its own that differs from the stored one, so a
    // commit that should not run shows.
    void prepare(const Picker& p) {
        // The field text has spaces around it. Where the unchanged field is stored, the record
        // reads "getippt", which shows that the stored value is trimmed.
        editor.arrAbschnitte->edit(0, [&](typAbschnitt& s) { s.*p.stored = "alt.dat"; });
        field(p).setText(" getippt ");
        // Cancel errors start off, so the check after the click shows that the picker turns them
        // on. The file name and filter are known values, so a picker that sets neither leaves them
        // visible in its request.
        editor.CommonDialog1.setCancelError(false);
        editor.CommonDialog1.setFileName("/spiel/Spieldaten/Abenteuer/wald.adv");
        editor.CommonDialog1.setFilter("*.adv");
        messages.clear();
        // Counting requests from here lets each test check that one click opened exactly one
        // dialog.
        requestsBefore = fileDialog.requests().size();
    }
    std::size_t requestsBefore = 0;
};

TEST_F(FilePickers, PutTheBareNameIntoTheFieldAndStoreItAtOnce) {
    for (const Picker& p : kPickers) {
        SCOPED_TRACE(button(p).name());
        show(1000);
        prepare(p);
        // The bare name is cut after the last backslash, so C:\Spiele\Decks\wald.dec gives
        // "wald.dec".
        fileDialog.choose("C:\\Spiele\\Decks\\wald.dec");
        click(button(p));

        ASSERT_EQ(fileDialog.requests().size(), requestsBefore + 1);
        const FileDialogRequest& request = fileDialog.requests().back();
        EXPECT_EQ(request.mode, FileDialogMode::Open);
        // A row with nullptr keeps the name prepare() set. For example, cmdBildAuswaehlen asks for
        // "/spiel/Spieldaten/Abenteuer/wald.adv".
        EXPECT_EQ(request.fileName,
                  p.fileNameSet ? p.fileNameSet : "/spiel/Spieldaten/Abenteuer/wald.adv");
        EXPECT_EQ(request.filter, "*.adv") << "no picker sets a filter";
        EXPECT_TRUE(editor.CommonDialog1.cancelError());

        EXPECT_EQ(field(p).text(), "wald.dec");
        EXPECT_EQ(stored(p), "wald.dec");
        // The first three pickers end with the focus in their field; the last three leave it on
        // their button.
        EXPECT_TRUE(p.focusesField ? field(p).hasFocus() : button(p).hasFocus());
        EXPECT_TRUE(messages.shown().empty());

        // Another section is chosen and this one again: the name stays.
        show(1001);
        show(1000);
        EXPECT_EQ(field(p).text(), "wald.dec");
    }
}

// A status window kept "On top" takes the activation back from every click
// into the editor, so the focus reaches neither the button nor the field.
TEST_F(FilePickers, StoreThePickedNameAlsoWhenAnotherWindowKeepsTheActivation) {
    // Ticking chkTop keeps the status window active, so the clicks below test storing without any
    // focus change.
    frmStati& stati = frmStati::instance();
    stati.show();
    click(stati.chkTop);
    for (const Picker& p : kPickers) {
        SCOPED_TRACE(button(p).name());
        prepare(p);
        fileDialog.choose("/spiel/Bilder/burg.jpg");
        click(button(p));
        ASSERT_EQ(Application::get().activeForm(), &stati);
        EXPECT_TRUE(stati.chkTop.hasFocus());

        EXPECT_EQ(stored(p), "burg.jpg");
        show(1001);
        show(1000);
        EXPECT_EQ(field(p).text(), "burg.jpg");
    }
}

// Each chosen path is cut after whichever separator comes last. In
// "C:\Spiele/Decks\Bilder/burg.jpg" that is the final slash, giving "burg.jpg"; "nackt.dec" has no
// separator and stays whole.
TEST_F(FilePickers, TakeTheNameAfterTheLastSlashOrBackslash) {
    const struct {
        const char* chosen;
        const char* bare;
    } paths[] = {
        {"/home/spieler/Decks/wald.dec", "wald.dec"},
        {"C:\\Spiele/Decks\\Bilder/burg.jpg", "burg.jpg"},
        {"D:/Spiele\\ork.dec", "ork.dec"},
        {"nackt.dec", "nackt.dec"},
    };
    // These are one picker that focuses its field and sets "*.dec", and one that keeps the focus
    // on its button and sets no name.
    for (const Picker& p : {kPickers[0], kPickers[3]}) {
        for (const auto& path : paths) {
            SCOPED_TRACE(std::string(button(p).name()) + " " + path.chosen);
            fileDialog.choose(path.chosen);
            click(button(p));
            EXPECT_EQ(field(p).text(), path.bare);
        }
    }
    // Picker 3 writes Bild, so Spielerdeck holds the last path picker 0 took, which is
    // "nackt.dec".
    EXPECT_EQ(editor.arrAbschnitte->at(0).Spielerdeck, "nackt.dec");
}

TEST_F(FilePickers, CancelAnd438ChangeNothingQuietlyOtherErrorsShowTheirDescription) {
    for (const Picker& p : kPickers) {
        // runWithDialogOutcome wraps the click once for each outcome in kDialogOutcomes. Every
        // outcome must leave the field text from prepare(), the record's "alt.dat" and the focus
        // on the button.
        for (const DialogOutcome& outcome : kDialogOutcomes) {
            SCOPED_TRACE(button(p).name());
            prepare(p);
            runWithDialogOutcome(outcome, [&] { click(button(p)); });
            EXPECT_EQ(field(p).text(), " getippt ");
            EXPECT_EQ(stored(p), "alt.dat");
            EXPECT_TRUE(button(p).hasFocus());
        }
    }
}

TEST_F(FilePickers, WithoutAFileNameTheFieldStaysAndOnlySomeGoOnToTheirLastSteps) {
    for (const Picker& p : kPickers) {
        SCOPED_TRACE(button(p).name());
        prepare(p);
        fileDialog.choose("");
        click(button(p));

        EXPECT_EQ(field(p).text(), " getippt ");
        // Only cmdGegnerdeck stores when the choice is empty, and it stores " getippt " as
        // "getippt".
        EXPECT_EQ(stored(p), p.storesWithoutChoice ? "getippt" : "alt.dat");
        EXPECT_TRUE(p.focusesField ? field(p).hasFocus() : button(p).hasFocus());
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(FilePickers, WithoutSectionsTheStoringPickersOnlyFillTheField) {
    // Unloading and opening again gives an editor with no section table, so the two storing
    // pickers have no record to write into.
    editor.unload();
    open();
    for (const Picker& p : {kPickers[0], kPickers[1]}) {
        fileDialog.choose("/decks/wald.dec");
        click(button(p));
        EXPECT_EQ(field(p).text(), "wald.dec");
    }
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0);
    EXPECT_FALSE(editor.arrAbschnitte.has_value());
    EXPECT_TRUE(messages.shown().empty());
}

// Only the first click sets a file name ("*.dec"). The next two set none, so each request starts
// from the path chosen by the click before it: request 1 from "/decks/wald.dec" and request 2 from
// "/bilder/burg.jpg".
TEST_F(FilePickers, APickerThatSetsNoNameStartsFromTheLastPathChosen) {
    fileDialog.choose("/decks/wald.dec");
    click(editor.cmdSpielerdeck);
    fileDialog.choose("/bilder/burg.jpg");
    click(editor.cmdBildAuswaehlen);
    fileDialog.choose("/bilder/grund.jpg");
    click(editor.cmdHintergrundAuswaehlen);

    ASSERT_EQ(fileDialog.requests().size(), 3u);
    EXPECT_EQ(fileDialog.requests()[1].fileName, "/decks/wald.dec");
    EXPECT_EQ(fileDialog.requests()[2].fileName, "/bilder/burg.jpg");
}
