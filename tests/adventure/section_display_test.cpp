#include "editor_fixture.h"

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

    std::string chosen(const ComboBox& box) { return box.list(box.listIndex()); }
};

TEST_F(SectionDisplay, ShowsEveryFieldAndMakesTheSectionCurrent) {
    typAbschnitt full = section(1001, "Es war\r\neinmal", "mein Kommentar");
    full.Flag = "1";
    full.ZielA = "1000";
    full.ZielB = "1001";
    full.ZielC = "0";
    full.ZielD = "1000";
    full.ZielWeiter = "Ende";
    full.Bild = "bild.jpg";
    full.Belohnung1 = "1001";
    full.Belohnung2 = " 1002 ";
    full.Hintergrund = "grund.jpg";
    full.Spielerdeck = "wald.dec";
    full.Gegnerdeck = "ork.dec";
    full.Ueberschrift = "Der Wald";
    full.AuswahlA = "Links";
    full.AuswahlD = "Zurück"_cp;
    full.Medaillen = "Gold";
    full.Script = "gold=true";
    full.Schwierigkeit = 3;
    full.Verhalten = 1;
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
        typAbschnitt& record = editor.arrAbschnitte->at(0);
        record.Flag = c.flag;
        record.Endtyp = c.endtyp;
        record.ZielWeiter = c.target;
        editor.lstKnoten.setListIndex(0);
        EXPECT_EQ(editor.cboFlag.text(), c.flagShown) << c.flag;
        EXPECT_EQ(editor.chkEndeSieg.value(), c.sieg) << c.endtyp;
        EXPECT_EQ(editor.chkEndeNiederlage.value(), c.niederlage) << c.endtyp;
        EXPECT_EQ(editor.cboWeiter.text(), c.targetShown) << c.target;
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
        editor.arrAbschnitte->at(0).Belohnung5 = c.reward;
        editor.lstKnoten.setListIndex(0);
        EXPECT_EQ(chosen(editor.cboBelohnung5), c.shown) << c.reward;
    }
}

TEST_F(SectionDisplay, PositionsOutsideTheirListsShowNoSelectionAndStayStored) {
    typAbschnitt record = section(1000);
    record.Schwierigkeit = 4;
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
    EXPECT_EQ(editor.arrAbschnitte->at(0).Schwierigkeit, 4);
    EXPECT_EQ(editor.cboVerhalten.text(), "Aggresiv");
}

TEST_F(SectionDisplay, RowsWithoutAShowableSectionChangeNothing) {
    addSections({section(40000, "zu gross"), section(1000, "Anfang"), section(12, "kurz")});
    editor.lstKnoten.addItem("0;                ; ");
    editor.lstKnoten.addItem("9e99; Exponent");
    show(1000);
    const int16_t storyRow = editor.intStoryZeile;
    for (const char* key : {"0;  ", "12; ", "4000", "9e99"}) {
        int row = -1;
        for (int i = 0; i < editor.lstKnoten.listCount(); ++i)
            if (left(editor.lstKnoten.list(i), 4) == key) row = i;
        ASSERT_GE(row, 0) << key;
        select(editor.lstKnoten, row);
        EXPECT_EQ(editor.txtNummer.text(), "1000") << key;
        EXPECT_EQ(editor.txtStory.text(), "Anfang") << key;
        EXPECT_EQ(editor.intAktuelleNummer, 1000) << key;
        EXPECT_EQ(editor.intStoryZeile, storyRow) << key;
    }
    editor.lstKnoten.setListIndex(-1);
    EXPECT_EQ(editor.txtNummer.text(), "1000");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SectionDisplay, TheShownRowIsRememberedAlsoWhenTheStoryTextIsTheSame) {
    addSections({section(1000, "gleich"), section(1001, "gleich")});
    show(1000);
    show(1001);
    EXPECT_EQ(editor.intStoryZeile, 1);
    type(editor.txtKommentar, "neu");
    focus(editor.txtUeberschrift);
    EXPECT_EQ(editor.lstKnoten.list(0), "1000;                ; gleich");
    EXPECT_EQ(editor.lstKnoten.list(1), "1001; neu            ; gleich");
}
