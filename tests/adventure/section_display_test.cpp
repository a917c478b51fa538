/*
 * Tests how selecting a list row fills the editor's fields from a section record. `SetUp` writes
 * two card catalogues before opening the editor so the reward combos are filled from them; card
 * 1003 appears in both. The tests cover the mapping from record fields to controls, reward lookup
 * by card number and positions outside a combo's list. They also cover rows that name no showable
 * section, and that neither an odd value nor an error leaves the fields and the current number
 * naming different sections.
 */
#include <utility>

#include "editor_fixture.h"
#include "preview/frmVorschau.h"

using namespace harness;
using editor_test::cardLine;
using editor_test::section;

class SectionDisplay : public EditorTest {
  protected:
    void SetUp() override {
        writeCatalogue("a.txt", {cardLine("1001", "Adler"), cardLine("1002", "Bär"_cp),
                                 cardLine("1003", "Alpha")});
        writeCatalogue("b.txt", {cardLine("1003", "Beta")});
        open();
    }

    // Text of the selected item, used to see which card a reward combo picked.
    std::string chosen(const ComboBox& box) { return box.list(box.listIndex()); }
};

TEST_F(SectionDisplay, ShowsEveryFieldAndMakesTheSectionCurrent) {
    // The story's CRLF is shown unchanged.
    typAbschnitt full = section(1001, "Es war\r\neinmal", "mein Kommentar");
    full.Flag = "1";
    full.ZielA = "1000";
    full.ZielB = "1001";
    full.ZielC = "0";
    full.ZielD = "1000";
    full.ZielWeiter = "Ende";
    full.Bild = "bild.jpg";
    full.Belohnung1 = "1001";
    // The reward with surrounding blanks still selects "Bär", and the record keeps the blanks.
    full.Belohnung2 = " 1002 ";
    full.Hintergrund = "grund.jpg";
    full.Spielerdeck = "wald.dec";
    full.Gegnerdeck = "ork.dec";
    full.Ueberschrift = "Der Wald";
    full.AuswahlA = "Links";
    full.AuswahlD = "Zurück"_cp;
    full.Medaillen = "Gold";
    full.Script = "gold=true";
    // `Schwierigkeit` and `Verhalten` are item positions: position 3 shows "4", and `Verhalten` 1
    // shows "Ausgeglichen".
    full.Schwierigkeit = 3;
    full.Verhalten = 1;
    // `Endtyp` 2 ticks only the defeat box.
    full.Endtyp = 2;
    addSections({section(1000), full});
    show(1001);

    EXPECT_EQ(editor.intAktuelleNummer, 1001);
    EXPECT_EQ(editor.txtNummer.text(), "1001");
    EXPECT_EQ(editor.txtUeberschrift.text(), "Der Wald");
    EXPECT_EQ(editor.txtKommentar.text(), "mein Kommentar");
    EXPECT_EQ(editor.txtScript.text(), "gold=true");
    EXPECT_EQ(editor.txtMedaillen.text(), "Gold");
    EXPECT_EQ(editor.txtAuswahlA.text(), "Links");
    EXPECT_EQ(editor.txtAuswahlB.text(), "");
    EXPECT_EQ(editor.txtAuswahlD.text(), "Zurück"_cp);
    EXPECT_EQ(editor.cboFlag.text(), "Script");
    EXPECT_EQ(editor.cboA.text(), "1000");
    EXPECT_EQ(editor.cboB.text(), "1001");
    EXPECT_EQ(editor.cboC.text(), "0");
    EXPECT_EQ(editor.cboD.text(), "1000");
    EXPECT_EQ(editor.cboWeiter.text(), "Ende");
    EXPECT_EQ(editor.txtStory.text(), "Es war\r\neinmal");
    EXPECT_EQ(editor.chkEndeSieg.value(), 0);
    EXPECT_EQ(editor.chkEndeNiederlage.value(), 1);
    EXPECT_EQ(chosen(editor.cboBelohnung1), "Adler");
    EXPECT_EQ(chosen(editor.cboBelohnung2), "Bär"_cp);
    EXPECT_EQ(editor.cboBelohnung3.listIndex(), 0) << "an empty reward shows the empty item";
    EXPECT_EQ(editor.txtSpielerdeck.text(), "wald.dec");
    EXPECT_EQ(editor.txtGegnerdeck.text(), "ork.dec");
    EXPECT_EQ(editor.cboSchwierigkeit.text(), "4");
    EXPECT_EQ(editor.cboVerhalten.text(), "Ausgeglichen");
    EXPECT_EQ(editor.txtBild.text(), "bild.jpg");
    EXPECT_EQ(editor.txtHintergrund.text(), "grund.jpg");
    EXPECT_EQ(editor.intStoryZeile, 1);
    EXPECT_EQ(editor.arrAbschnitte->at(1).Belohnung2, " 1002 ") << "the display only reads";
}

TEST_F(SectionDisplay, SectionKindEndBoxesAndTargetsFollowTheRecord) {
    const struct {
        // Only a flag of exactly "1" shows "Script"; " 1" and "x" show "Text". `Endtyp` 1 ticks
        // victory, 2 ticks defeat, and 0 or 3 tick neither. A Weiter target not among the combo's
        // items ("1009", lowercase "ende", empty) shows "0".
        const char* flag;
        int16_t endtyp;
        const char* target;
        const char* flagShown;
        int sieg, niederlage;
        const char* targetShown;
    } cases[] = {
        {"1", 1, "1000", "Script", 1, 0, "1000"}, {"0", 0, "", "Text", 0, 0, "0"},
        {" 1", 2, "1009", "Text", 0, 1, "0"},     {"x", 3, "ende", "Text", 0, 0, "0"},
        {"", 0, "Ende", "Text", 0, 0, "Ende"},
    };
    addSection(section(1000));
    for (const auto& c : cases) {
        // The record is changed first, then row 0 is selected again so that the display reads it.
        editor.arrAbschnitte->edit(0, [&](typAbschnitt& record) {
            record.Flag = c.flag;
            record.Endtyp = c.endtyp;
            record.ZielWeiter = c.target;
        });
        const typAbschnitt& record = editor.arrAbschnitte->at(0);
        editor.lstKnoten.setListIndex(0);
        EXPECT_EQ(editor.cboFlag.text(), c.flagShown) << c.flag;
        EXPECT_EQ(editor.chkEndeSieg.value(), c.sieg) << c.endtyp;
        EXPECT_EQ(editor.chkEndeNiederlage.value(), c.niederlage) << c.endtyp;
        EXPECT_EQ(editor.cboWeiter.text(), c.targetShown) << c.target;
        // The "0" shown for an unknown target is not written back into the record.
        EXPECT_EQ(record.ZielWeiter, c.target) << "kept until the list is committed";
    }
}

TEST_F(SectionDisplay, RewardsSelectTheLastItemWithTheCardNumber) {
    const struct {
        const char* reward;
        const char* shown;
    } cases[] = {
        {"1001", "Adler"}, {"  1001 ", "Adler"}, {"1003", "Beta"}, {"0", ""},   {"", ""},
        {"9999", ""},      {"01001", ""},        {"1001.0", ""},   {"abc", ""},
    };
    addSection(section(1000));
    for (const auto& c : cases) {
        editor.arrAbschnitte->edit(0, [&](typAbschnitt& s) { s.Belohnung5 = c.reward; });
        editor.lstKnoten.setListIndex(0);
        EXPECT_EQ(chosen(editor.cboBelohnung5), c.shown) << c.reward;
    }
}

TEST_F(SectionDisplay, PositionsOutsideTheirListsShowNoSelectionAndStayStored) {
    typAbschnitt record = section(1000);
    record.Schwierigkeit = 4;
    // `Schwierigkeit` 4 and `Verhalten` -1 lie outside their lists. Showing 1001 first sets both
    // combos, so showing 1000 must clear them to -1 rather than leave 1001's choice.
    record.Verhalten = -1;
    typAbschnitt other = section(1001);
    other.Schwierigkeit = 1;
    other.Verhalten = 2;
    addSections({record, other});
    show(1001);
    show(1000);
    EXPECT_EQ(editor.cboSchwierigkeit.listIndex(), -1);
    EXPECT_EQ(editor.cboVerhalten.listIndex(), -1);
    EXPECT_EQ(editor.cboSchwierigkeit.text(), "");
    show(1001);
    // The out-of-range value stays stored, and showing 1001 again selects `Verhalten` position 2,
    // "Aggresiv".
    EXPECT_EQ(editor.arrAbschnitte->at(0).Schwierigkeit, 4);
    EXPECT_EQ(editor.cboVerhalten.text(), "Aggresiv");
}

// A row stands for the section whose number stands before its "; ". A row
// that names no section the editor can show empties the fields, and nothing
// typed there reaches a section.
TEST_F(SectionDisplay, RowsWithoutAShowableSectionEmptyTheFieldsAndTakeNoEdit) {
    // The five-digit 40000 has the row key "4000", and 12 has "12; ". The three added rows have no
    // record of their number, or carry a key that is not a plain number.
    addSections({section(40000, "zu gross"), section(1000, "Anfang"), section(12, "kurz")});
    editor.lstKnoten.addItem("0;                ; ");
    editor.lstKnoten.addItem("9e99; Exponent");
    editor.lstKnoten.addItem("1001; verwaist");
    // Selects the first row whose first four characters equal the key, and fails the test if no
    // row does.
    const auto selectKey = [&](std::string_view key) {
        for (int i = 0; i < editor.lstKnoten.listCount(); ++i)
            if (left(editor.lstKnoten.list(i), 4) == key) return select(editor.lstKnoten, i);
        FAIL() << key;
    };

    // A two-digit section is shown and becomes current.
    selectKey("12; ");
    EXPECT_EQ(editor.txtNummer.text(), "12");
    EXPECT_EQ(editor.txtStory.text(), "kurz");
    EXPECT_EQ(editor.intAktuelleNummer, 12);

    for (const char* key : {"0;  ", "4000", "9e99", "1001"}) {
        SCOPED_TRACE(key);
        // 1000 is shown before each case, so stale fields would still hold its text.
        show(1000);
        selectKey(key);
        EXPECT_EQ(editor.txtNummer.text(), "0");
        EXPECT_EQ(editor.txtStory.text(), "");
        EXPECT_EQ(editor.txtUeberschrift.text(), "");
        EXPECT_EQ(editor.cboWeiter.listIndex(), -1);
        // Text typed into two fields and committed by leaving must reach no record.
        type(editor.txtStory, "ins Leere");
        type(editor.txtUeberschrift, "ins Leere");
        focus(editor.lstKnoten);
        for (const typAbschnitt& record : *editor.arrAbschnitte) {
            EXPECT_NE(record.Story, "ins Leere") << record.Nummer;
            EXPECT_NE(record.Ueberschrift, "ins Leere") << record.Nummer;
        }
    }
    show(1000);
    // Deselecting the list leaves the fields as they are and shows no message.
    editor.lstKnoten.setListIndex(-1);
    EXPECT_EQ(editor.txtNummer.text(), "1000") << "without a selected row nothing changes";
    EXPECT_TRUE(messages.shown().empty());
}

// A value out of range in a section never stops its display half-way: the
// fields and the current section always name the same section, and an edit
// goes into the section shown.
TEST_F(SectionDisplay, AValueOutOfRangeNeverHalfShowsASection) {
    const struct {
        const char* what;
        // A pointer to a string member, so each case puts its odd value into a different field of
        // section 1001.
        std::string typAbschnitt::*field;
        const char* value;
    } cases[] = {
        {"reward", &typAbschnitt::Belohnung1, "1e999"},
        {"reward", &typAbschnitt::Belohnung6, "-1e400"},
        {"Weiter link", &typAbschnitt::ZielWeiter, "1e400"},
        {"answer link", &typAbschnitt::ZielA, "1e400"},
    };
    // The preview is loaded once before the cases and must show 1001's story after each display.
    frmVorschau::instance().load();  // the open preview is shown every section too
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.value);
        // Each case starts from a freshly reopened editor.
        editor.unload();
        open();
        typAbschnitt odd = section(1001, "zweiter Text");
        odd.*c.field = c.value;
        addSections({section(1000, "erster Text"), odd});
        // 1000 is shown first, so a display of 1001 that stopped half-way would leave 1000's text
        // in some fields.
        show(1000);
        show(1001);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(editor.txtNummer.text(), "1001");
        EXPECT_EQ(editor.txtStory.text(), "zweiter Text");
        EXPECT_EQ(editor.intAktuelleNummer, 1001);
        EXPECT_EQ(frmVorschau::instance().txtAbschnitt.text(), "zweiter Text");

        // The edit must land in table index 1, and list row 1 must still carry the key 1001.
        type(editor.txtStory, "neuer Text");
        focus(editor.lstKnoten);
        EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "erster Text");
        EXPECT_EQ(editor.arrAbschnitte->at(1).Story, "neuer Text");
        EXPECT_EQ(left(editor.lstKnoten.list(1), 4), "1001");
    }
}

// Whatever error stops a display, the fields show no section afterwards and
// take no edit.
TEST_F(SectionDisplay, AnErrorWhileShowingLeavesEmptyFieldsThatTakeNoEdit) {
    addSections({section(1000, "erster Text"), section(1001, "zweiter Text")});
    show(1000);
    bool failed = false;
    // The display triggers `cboWeiter`'s click handler. `std::exchange` returns the old false and
    // sets true, so only the first call raises the overflow and later clicks pass.
    editor.cboWeiter.onClick = [&failed] {
        if (!std::exchange(failed, true)) raiseError(err::Overflow);
    };
    show(1001);
    EXPECT_EQ(messages.onlyPrompt(), "Überlauf"_cp);
    // After the error the number field shows "0" and the story is empty.
    EXPECT_EQ(editor.txtNummer.text(), "0");
    EXPECT_EQ(editor.txtStory.text(), "");
    type(editor.txtStory, "neuer Text");
    focus(editor.lstKnoten);
    // The typed story reaches neither record.
    EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "erster Text");
    EXPECT_EQ(editor.arrAbschnitte->at(1).Story, "zweiter Text");
}

TEST_F(SectionDisplay, TheShownRowIsRememberedAlsoWhenTheStoryTextIsTheSame) {
    // Both sections have the same story, so the shown row cannot be found again by its text. It
    // must be remembered as row 1, and the committed comment must go into row 1 in the padded
    // form.
    addSections({section(1000, "gleich"), section(1001, "gleich")});
    show(1000);
    show(1001);
    EXPECT_EQ(editor.intStoryZeile, 1);
    type(editor.txtKommentar, "neu");
    focus(editor.txtUeberschrift);
    EXPECT_EQ(editor.lstKnoten.list(0), "1000;                ; gleich");
    EXPECT_EQ(editor.lstKnoten.list(1), "1001; neu            ; gleich");
}
