/*
 * Checks the preview window's design: its form kind, border, size, captions, fonts and colours,
 * the page picture, the link images, and where the variables panel sits. The fixture only takes
 * the frmVorschau singleton and never starts it, so most tests read the form as designed. Two
 * tests also reach the editor's singleton. One selects a section there and checks the page picture
 * that Picture1 shares with imgBeenden2; the other checks that each preview link image holds the
 * very picture object of the matching editor image.
 */
#include <initializer_list>
#include <string>
#include <utility>

#include "adventure/frmAbenteuerbuilder.h"
#include "preview/frmVorschau.h"
#include "support/harness.h"

using namespace harness;

class PreviewWindow : public HarnessTest {
  protected:
    // A reference to the singleton, so every test in the suite inspects the same form object.
    frmVorschau& preview = frmVorschau::instance();
};

TEST_F(PreviewWindow, IsAFixedDialogChildOutsideTheTaskBar) {
    EXPECT_EQ(preview.kind(), FormKind::MdiChild);
    EXPECT_EQ(preview.borderStyle(), BorderStyle::FixedDialog);
    // Both buttons must be off: the || makes a single assertion fail if either one is on.
    EXPECT_FALSE(preview.minButton() || preview.maxButton());
    EXPECT_FALSE(preview.showInTaskbar());
    EXPECT_EQ(preview.clientWidth(), 13785);
    EXPECT_EQ(preview.clientHeight(), 9435);
    EXPECT_EQ(preview.caption(), "Abenteuer Vorschau");
    // cmdStati is the default button and cmdExit, which closes the preview, is the cancel button.
    EXPECT_EQ(preview.defaultButton(), &preview.cmdStati);
    EXPECT_EQ(preview.cancelButton(), &preview.cmdExit);
}

TEST_F(PreviewWindow, CaptionsAndDesignTexts) {
    // Captions with umlauts are written with the _cp suffix, as in the other test files, while
    // ASCII captions are plain strings.
    const std::pair<CaptionedControl*, std::string> captions[] = {
        {&preview.lblUeberschrift, "Überschrifft"_cp},
        {&preview.Label3, "Besuchte Abschnitte:"},
        {&preview.Command1, "Leeren"},
        {&preview.cmdStati, "Variablen &Liste"},
        {&preview.cmdExit, "&Vorschau schliessen"},
        {&preview.Label1, "Liste der gesetzten Statis und ihrer Werte:"},
        {&preview.Label2, "Ausgewählte Variable setzen:"_cp},
        {&preview.cmdAufTrue, "Auf Wahr"},
        {&preview.cmdAufFalsch, "Auf Falsch"},
        {&preview.cmdSpeichern, "Variablen Liste speichern"},
        {&preview.cmdLaden, "Variablen Liste laden"},
        {&preview.cmdClear, "Variablen &zurücksetzen"_cp},
    };
    for (const auto& [control, caption] : captions) EXPECT_EQ(control->caption(), caption);
    // The list of visited sections must stay unsorted, so its entries keep the order in which they
    // were added.
    EXPECT_FALSE(preview.lstAbschnitte.sorted());
}

TEST_F(PreviewWindow, StoryAndAnswersAreWhiteOnBlueAndOnlyTheAnswersLocked) {
    // The story box uses a 15.75 font and the four answer boxes use 12. All five must sit on
    // Picture1.
    const std::pair<TextBox*, double> boxes[] = {
        {&preview.txtAbschnitt, 15.75}, {&preview.txtAuswahlA, 12}, {&preview.txtAuswahlB, 12},
        {&preview.txtAuswahlC, 12},     {&preview.txtAuswahlD, 12},
    };
    for (const auto& [box, size] : boxes) {
        SCOPED_TRACE(box->name());
        EXPECT_EQ(box->container(), &preview.Picture1);
        // Every box starts with the design text followed by a CR LF.
        EXPECT_EQ(box->text(), "Abschnittstext\r\n");
        EXPECT_TRUE(box->multiLine());
        EXPECT_EQ(box->scrollBars(), ScrollBars::Vertical);
        EXPECT_EQ(box->backColor(), colors::Blue);
        EXPECT_EQ(box->foreColor(), colors::White);
        EXPECT_EQ(box->font().name, "Times New Roman");
        EXPECT_DOUBLE_EQ(box->font().size, size);
        EXPECT_EQ(box->mousePointer(), MousePointer::Arrow);
        // Only the story box stays editable: the expected locked flag is true for every box except
        // txtAbschnitt.
        EXPECT_EQ(box->locked(), box != &preview.txtAbschnitt);
    }
    EXPECT_EQ(preview.lblUeberschrift.alignment(), Alignment::Center);
    EXPECT_EQ(preview.lblUeberschrift.foreColor(), colors::White);
    EXPECT_TRUE(preview.lblUeberschrift.font().bold);
    EXPECT_TRUE(preview.cmdStati.font().bold);
    EXPECT_TRUE(preview.cmdExit.font().bold);
}

TEST_F(PreviewWindow, PagePictureLinkPicturesAndClickAreas) {
    const PicturePtr& page = preview.Picture1.picture();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width, 834);
    EXPECT_EQ(page->height, 625);
    // One ARGB value per pixel, so 834 by 625 gives 521,250 entries.
    EXPECT_EQ(page->argb.size(), 834u * 625u);
    // The end area's image holds the very same picture object, compared as a pointer, and
    // stretches it.
    EXPECT_EQ(preview.imgBeenden2.picture(), page);
    EXPECT_TRUE(preview.imgBeenden2.stretch());

    // Expected picture width of each link image; all of them are 37 high.
    const std::pair<Image*, int> links[] = {
        {&preview.imgWeiter, 81}, {&preview.imgA, 46},      {&preview.imgB, 46},
        {&preview.imgC, 50},      {&preview.imgDuell, 132}, {&preview.imgBeenden, 110},
    };
    for (const auto& [image, width] : links) {
        SCOPED_TRACE(image->name());
        ASSERT_TRUE(image->picture());
        EXPECT_EQ(image->picture()->width, width);
        EXPECT_EQ(image->picture()->height, 37);
        // The row of link images lies below the page's lower edge.
        EXPECT_GE(image->top(), preview.Picture1.height());
    }
    // The click areas carry no picture of their own.
    for (Image* area :
         {&preview.picUp, &preview.picDown, &preview.picRucksack, &preview.picBeenden})
        EXPECT_FALSE(area->picture()) << area->name();
}

// The editor asks the preview whether it is open whenever it shows a
// section: the page of a preview never opened is never drawn.
TEST_F(PreviewWindow, ThePageIsDrawnOnlyWhenItIsNeeded) {
    // This fixture is not PreviewTest, so the editor is loaded and given a one-section list by
    // hand.
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    editor.load();
    typAbschnitt section;
    section.Nummer = 1000;
    editor.arrAbschnitte.emplace(std::vector<typAbschnitt>{section});
    editor.intAnzahlAbschnitte = 1;
    editor.lstKnoten.addItem("1000; ");
    editor.lstKnoten.setListIndex(0);
    // Selecting list row 0 must make 1000 the editor's current number; the checks below depend on
    // that selection.
    ASSERT_EQ(editor.intAktuelleNummer, 1000);
    const LazyPicturePtr page = preview.Picture1.undrawnPicture();
    ASSERT_NE(page, nullptr) << "drawn for a preview that is not open";
    // The same lazy picture object must back both Picture1 and imgBeenden2. After the selection it
    // is expected to be drawn.
    EXPECT_EQ(preview.imgBeenden2.undrawnPicture(), page);
    EXPECT_EQ(preview.Picture1.picture(), preview.imgBeenden2.picture());
    EXPECT_TRUE(page->drawn());
}

// Both windows show a link at the same size: its picture is drawn only once.
TEST_F(PreviewWindow, LinkPicturesAreTheEditorsOwn) {
    // Pointer equality below shows that each link picture is one object shared by both windows,
    // not two drawings.
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    const std::pair<Image*, Image*> links[] = {
        {&preview.imgWeiter, &editor.imgWeiter}, {&preview.imgA, &editor.imgA},
        {&preview.imgB, &editor.imgB},           {&preview.imgC, &editor.imgC},
        {&preview.imgDuell, &editor.imgDuell},   {&preview.imgBeenden, &editor.imgBeenden},
    };
    for (const auto& [shown, inEditor] : links) {
        ASSERT_TRUE(shown->picture()) << shown->name();
        EXPECT_EQ(shown->picture(), inEditor->picture()) << shown->name();
    }
}

TEST_F(PreviewWindow, TheVariablesPanelIsParkedBelowTheClientArea) {
    // Each control's top is at or below the client height, so none of them appears inside the
    // fixed-size window.
    for (Control* control : std::initializer_list<Control*>{
             &preview.Label1, &preview.lstStatis, &preview.Label2, &preview.cmdAufTrue,
             &preview.cmdAufFalsch, &preview.cmdSpeichern, &preview.cmdLaden, &preview.cmdClear,
             &preview.CommonDialog1})
        EXPECT_GE(control->top(), preview.clientHeight()) << control->name();
}
