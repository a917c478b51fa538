/*
 * Tests the editor's new-adventure and exit buttons, which both ask "Sind sie sicher?". SetUp
 * writes a card catalogue and adds a second section with every field filled. It then shows that
 * section and fills the adventure fields and the window caption. The tests can then tell which
 * fields clearing resets, which it leaves, and that answering No or leaving through the exit
 * button behaves as expected.
 */
#include "adventure/frmNeuerAbschnitt.h"
#include "editor_fixture.h"

using namespace harness;
using editor_test::cardLine;
using editor_test::section;

class ClearAndExit : public EditorTest {
  protected:
    void SetUp() override {
        // The catalogue names card 1001 "Adler", which is what cboBelohnung1 shows for Belohnung1
        // "1001".
        writeCatalogue("karten.txt", {cardLine("1001", "Adler")});
        open();
        typAbschnitt full = section(1001, "Geschichte", "Kommentar");
        full.Ueberschrift = "Kopf";
        full.Script = "gold=true";
        full.Medaillen = "Gold";
        full.Flag = "1";
        full.Schwierigkeit = 2;
        full.Verhalten = 1;
        full.Belohnung1 = "1001";
        full.Endtyp = 1;
        full.Spielerdeck = "wald.dec";
        full.Gegnerdeck = "ork.dec";
        full.Bild = "bild.jpg";
        full.Hintergrund = "grund.jpg";
        full.AuswahlA = "Links";
        full.AuswahlD = "Rechts";
        addSections({section(1000), full});
        show(1001);
        // The adventure fields and the caption are filled after the show, so the clearing test can
        // see them reset.
        editor.txtAbenteuerName.setText("Name");
        editor.txtBeschreibung.setText("Beschreibung");
        editor.txtNotizen.setText("Notizen");
        editor.lblUeberschrift.setCaption("Kopf");
        editor.txtAbschnitt.setText("Geschichte");
        editor.setCaption("Abenteuer Generator v1.0, Abenteuer: /tmp/a.adv");
    }

    std::vector<std::string> rows(const ListControl& list) {
        std::vector<std::string> texts;
        for (int row = 0; row < list.listCount(); ++row) texts.push_back(list.list(row));
        return texts;
    }
};

TEST_F(ClearAndExit, ClearingEmptiesTheAdventureAndTheNamedFields) {
    messages.answer(MsgResult::Yes);
    click(editor.cmdNeuesAbenteuer);
    EXPECT_EQ(messages.onlyPrompt(), "Sind sie sicher?");
    EXPECT_EQ(messages.shown().front().buttons, MsgButtons::YesNo);

    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0);
    // The table keeps one record with number 0 while the count is 0.
    ASSERT_EQ(editor.arrAbschnitte->size(), 1u);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Nummer, 0);
    // The target lists drop every section number, keeping "0" and, for cboWeiter, "Ende".
    EXPECT_EQ(rows(editor.cboWeiter), (std::vector<std::string>{"0", "Ende"}));
    for (const ComboBox* box : {&editor.cboA, &editor.cboB, &editor.cboC, &editor.cboD})
        EXPECT_EQ(rows(*box), std::vector<std::string>{"0"}) << box->name();
    for (const TextBox* box :
         {&editor.txtNotizen, &editor.txtAbenteuerName, &editor.txtBeschreibung,
          &editor.txtSpielerdeck, &editor.txtGegnerdeck, &editor.txtUeberschrift, &editor.txtStory,
          &editor.txtHintergrund, &editor.txtBild, &editor.txtAuswahlA, &editor.txtAuswahlD})
        EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_EQ(editor.lblUeberschrift.caption(), "Überschrift"_cp);
    EXPECT_EQ(editor.txtAbschnitt.text(), "Abschnittstext");
    // txtNummer is reset to "1000", while intAktuelleNummer, checked below, stays 1001.
    EXPECT_EQ(editor.txtNummer.text(), "1000");
    EXPECT_EQ(editor.caption(), "Abenteuer Generator v1.0");

    // Left as they were.
    EXPECT_EQ(editor.txtKommentar.text(), "Kommentar");
    EXPECT_EQ(editor.txtScript.text(), "gold=true");
    EXPECT_EQ(editor.txtMedaillen.text(), "Gold");
    EXPECT_EQ(editor.cboFlag.text(), "Script");
    EXPECT_EQ(editor.cboSchwierigkeit.listIndex(), 2);
    EXPECT_EQ(editor.cboVerhalten.listIndex(), 1);
    EXPECT_EQ(editor.cboBelohnung1.text(), "Adler");
    EXPECT_EQ(editor.chkEndeSieg.value(), 1);
    EXPECT_EQ(editor.intAktuelleNummer, 1001);
}

TEST_F(ClearAndExit, AnsweringNoKeepsEverything) {
    messages.answer(MsgResult::No);
    click(editor.cmdNeuesAbenteuer);
    EXPECT_EQ(editor.intAnzahlAbschnitte, 2);
    EXPECT_EQ(editor.lstKnoten.listCount(), 2);
    EXPECT_EQ(editor.txtAbenteuerName.text(), "Name");
    EXPECT_EQ(editor.txtNummer.text(), "1001");

    // The exit button asks the same question; No keeps the editor visible and the table as it was.
    messages.answer(MsgResult::No);
    click(editor.cmdExit);
    EXPECT_EQ(messages.prompts(),
              (std::vector<std::string>{"Sind sie sicher?", "Sind sie sicher?"}));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.intAnzahlAbschnitte, 2);
}

TEST_F(ClearAndExit, ExitClosesTheEditorOnlyAndEscapePressesIt) {
    frmNeuerAbschnitt& dialog = frmNeuerAbschnitt::instance();
    click(editor.cmdNeuerAbschnitt);
    focus(editor.lstKnoten);
    messages.answer(MsgResult::Yes);
    // Escape on the editor, with the focus in the section list, goes through the exit question;
    // Yes unloads the editor.
    pressEscape(editor);
    EXPECT_EQ(messages.onlyPrompt(), "Sind sie sicher?");
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_TRUE(dialog.isVisible()) << "other windows stay open";

    // Showing the editor loads it again with no sections and an empty list.
    editor.show();
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0) << "the next opening starts afresh";
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
}
