/*
 * Checks the editor window's fixed design after a load: form kind and size, captions and design
 * texts, fonts and list styles, and where every control stands. Each test opens the editor in
 * SetUp. Positions are in twips. The client area is 14190 by 9030, and the controls in parked()
 * are placed outside it, so the layout test checks them apart from the visible ones. Visible
 * controls must fit and must not overlap within their own container. The last tests check the
 * artwork: button images sized from their pixels, and a parchment drawn on first use and kept
 * across reloads.
 */
#include <set>

#include "adventure/editor_artwork.h"
#include "editor_fixture.h"

using namespace harness;

namespace {

// A control's extent by its edges, with right = left + width and bottom = top + height.
struct Box {
    Twips left, top, right, bottom;
};

Box boxOf(const Control& control) {
    return {control.left(), control.top(), control.left() + control.width(),
            control.top() + control.height()};
}

// The strict comparisons make the edges half-open: two controls that only touch, one's right equal
// to the other's left, do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

class EditorWindow : public EditorTest {
  protected:
    void SetUp() override { open(); }

    // These controls stand beyond the client area; the layout test asks only that each lies past
    // the right or the bottom edge.
    std::set<const Control*> parked() {
        return {&editor.Picture1,
                &editor.Label9,
                &editor.txtBild,
                &editor.cmdBildAuswaehlen,
                &editor.cmdSpielerdeckwaehlen,
                &editor.cmdGegnerdeckwaehlen,
                &editor.txtA,
                &editor.txtB,
                &editor.txtC,
                &editor.txtWeiter,
                &editor.txtBelohnung1,
                &editor.txtBelohnung2,
                &editor.txtBelohnung3,
                &editor.txtFlagOld};
    }
};

// 14190 by 9030 twips is the client area that the layout test bounds visible controls by. Escape
// presses Exit, and no button answers Enter.
TEST_F(EditorWindow, IsAFixedChildWindowWithItsCaption) {
    EXPECT_EQ(editor.kind(), FormKind::MdiChild);
    EXPECT_EQ(editor.borderStyle(), BorderStyle::FixedSingle);
    EXPECT_FALSE(editor.maxButton());
    EXPECT_EQ(editor.clientWidth(), 14190);
    EXPECT_EQ(editor.clientHeight(), 9030);
    EXPECT_EQ(editor.caption(), "Abenteuer Generator v1.0");
    EXPECT_EQ(editor.tabOrder().front(), &editor.cmdLaden);
    EXPECT_EQ(editor.cancelButton(), &editor.cmdExit);
    EXPECT_EQ(editor.defaultButton(), nullptr);
}

// Captions are compared exactly, access-key ampersands and spellings included.
TEST_F(EditorWindow, CaptionsAndDesignTexts) {
    const std::pair<CaptionedControl*, std::string> captions[] = {
        {&editor.Label18, "Abenteuer Abschnitte"},
        {&editor.cmdNeuerAbschnitt, "Neuen &Abschnitt einfügen"_cp},
        {&editor.cmdAbschnittLoeschen, "Diesen Abschnitt &loeschen"},
        {&editor.cmdVorschau, "&Vorschau anzeigen/updaten"},
        {&editor.Label11, "Überschrift:"_cp},
        {&editor.Label3, "Nummer:"},
        {&editor.Label21, "Kommentar:"},
        {&editor.Label12, "Text:"},
        {&editor.Label4, "Das Textfeld enthält:"_cp},
        {&editor.Label8, "Weiter bei:"},
        {&editor.Label1, "Text für Auswahl A:"_cp},
        {&editor.Label5, "Text für Auswahl B:"_cp},
        {&editor.Label7, "Text für Auswahl C:"_cp},
        {&editor.Label14, "Text für Auswahl D"_cp},
        {&editor.Label2, "Zielabschnitt A:"},
        {&editor.Label6, "Zielabschnitt B:"},
        {&editor.Label13, "Zielabschnitt C:"},
        {&editor.Label15, "Zielabschnitt D:"},
        {&editor.Label16, "Spielerdeck:"},
        {&editor.cmdSpielerdeck, "..."},
        {&editor.Label17, "Gegnerdeck:"},
        {&editor.cmdGegnerdeck, "..."},
        {&editor.Label19, "Schwierigkeit:"},
        {&editor.Label20, "Gegnerverhalten:"},
        {&editor.Label23, "Belohnungen"},
        {&editor.Label24, "Medaillen:"},
        {&editor.Label25, "Abenteuer Name:"},
        {&editor.Label26, "Abenteuer Beschreibung:"},
        {&editor.chkEndeSieg, "Hier endet das Abenteuer als Sieg"},
        {&editor.chkEndeNiederlage, "Hier endet das Abenteuer als Niederlage"},
        {&editor.Label22, "Variablen setzen:"},
        {&editor.Label10, "Hintergrund"},
        {&editor.cmdHintergrundAuswaehlen, "..."},
        {&editor.cmdNeuesAbenteuer, "&Neues Abenteuer"},
        {&editor.cmdLaden, "Abenteuer &laden"},
        {&editor.cmdSpeichern, "Abenteuer &speichern"},
        {&editor.cmdExit, "E&xit"},
        {&editor.lblUeberschrift, "Überschrifft"_cp},
        {&editor.Label9, "Bild"},
        {&editor.cmdBildAuswaehlen, "..."},
        {&editor.cmdSpielerdeckwaehlen, "..."},
        {&editor.cmdGegnerdeckwaehlen, "..."},
    };
    for (const auto& [control, caption] : captions) EXPECT_EQ(control->caption(), caption);

    // These are the texts the boxes show before any section is loaded.
    EXPECT_EQ(editor.txtNummer.text(), "0");
    EXPECT_EQ(editor.txtAbschnitt.text(), "Abschnittstext");
    for (TextBox* box : {&editor.txtA, &editor.txtB, &editor.txtC, &editor.txtWeiter})
        EXPECT_EQ(box->text(), "0");
    const std::string tabs[] = {"Auswahlmöglichkeiten"_cp, "Kampfdaten", "Abenteuer Info",
                                "Notizen"};
    // ASSERT stops the test on a wrong page count, so the loop never reads past the four entries
    // of tabs.
    ASSERT_EQ(editor.tabSammel.tabCount(), 4);
    for (int page = 0; page < 4; ++page) EXPECT_EQ(editor.tabSammel.tabCaption(page), tabs[page]);
    EXPECT_EQ(editor.tabSammel.tabsPerRow(), 2);
    // Page 2, Abenteuer Info, is the page shown after a load.
    EXPECT_EQ(editor.tabSammel.tab(), 2);
}

TEST_F(EditorWindow, OnlyTheHeadingCommentAndSectionListLabelsAreRightAligned) {
    std::set<std::string> rightAligned;
    for (const Control* control : editor.controls())
        if (control->kind() == ControlKind::Label &&
            static_cast<const Label*>(control)->alignment() == Alignment::Right)
            rightAligned.insert(control->name());
    EXPECT_EQ(rightAligned, (std::set<std::string>{"Label11", "Label18", "Label21"}));
}

// Section and target lists are sorted drop-down lists, chosen from their rows only. The flag,
// difficulty and behaviour boxes are unsorted drop-down combos, so their items keep design order
// and free text can be typed.
TEST_F(EditorWindow, ListStylesItemsAndFonts) {
    EXPECT_TRUE(editor.lstKnoten.sorted());
    EXPECT_EQ(editor.lstKnoten.font().name, "Courier");
    EXPECT_DOUBLE_EQ(editor.lstKnoten.font().size, 9.75);
    for (ComboBox* box : {&editor.cboA, &editor.cboB, &editor.cboC, &editor.cboD, &editor.cboWeiter,
                          &editor.cboBelohnung1, &editor.cboBelohnung6}) {
        EXPECT_TRUE(box->sorted()) << box->name();
        EXPECT_EQ(box->style(), ComboStyle::DropDownList) << box->name();
    }
    const std::pair<ComboBox*, std::vector<std::string>> editable[] = {
        {&editor.cboFlag, {"Text", "Script"}},
        {&editor.cboSchwierigkeit, {"1", "2", "3", "4"}},
        {&editor.cboVerhalten, {"Defensiv", "Ausgeglichen", "Aggresiv"}},
    };
    for (const auto& [box, items] : editable) {
        EXPECT_FALSE(box->sorted());
        EXPECT_EQ(box->style(), ComboStyle::DropDownCombo);
        std::vector<std::string> shown;
        for (int i = 0; i < box->listCount(); ++i) shown.push_back(box->list(i));
        EXPECT_EQ(shown, items);
    }
    EXPECT_EQ(editor.txtStory.font().name, "Courier New");
    EXPECT_EQ(editor.txtStory.scrollBars(), ScrollBars::Vertical);
    EXPECT_EQ(editor.txtAuswahlD.font().size, 12);
    EXPECT_TRUE(editor.txtAuswahlD.multiLine());
    EXPECT_EQ(editor.txtNotizen.scrollBars(), ScrollBars::Both);
    EXPECT_EQ(editor.txtBeschreibung.scrollBars(), ScrollBars::Vertical);
    EXPECT_TRUE(editor.Label11.font().bold);
    EXPECT_EQ(editor.Label18.font().size, 12);
    EXPECT_EQ(editor.Label18.alignment(), Alignment::Right);
    EXPECT_TRUE(editor.txtAbschnitt.locked());
    EXPECT_EQ(editor.lblUeberschrift.font().name, "Times New Roman");
    EXPECT_EQ(editor.lblUeberschrift.foreColor(), colors::White);
}

// Every control but common dialogs must have a width. Parked controls lie past an edge, and
// top-level controls fit within 14190 by 9030. Controls on tabSammel start at least 600 twips down
// and fit the tab. Controls in other containers, such as the images on Picture1, are checked only
// for width.
TEST_F(EditorWindow, VisibleControlsFitWithoutOverlapAndParkedOnesStayOutside) {
    const std::set<const Control*> outside = parked();
    std::vector<const Control*> topLevel;
    std::vector<std::vector<const Control*>> pages(4);
    for (const Control* control : editor.controls()) {
        if (control->kind() == ControlKind::CommonDialog) continue;
        const Box box = boxOf(*control);
        EXPECT_GT(control->width(), 0) << control->name();
        if (outside.count(control)) {
            EXPECT_TRUE(box.left >= 14190 || box.top >= 9030) << control->name();
        } else if (control->container() == nullptr) {
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 14190 && box.bottom <= 9030)
                << control->name();
            topLevel.push_back(control);
        } else if (control->container() == &editor.tabSammel) {
            EXPECT_TRUE(box.top >= 600 && box.right <= editor.tabSammel.width() &&
                        box.bottom <= editor.tabSammel.height())
                << control->name();
            // Grouped by tab page, since controls on different pages may share space.
            pages[control->containerPage()].push_back(control);
        }
    }
    // The top-level controls form a fifth group, and overlap is checked only within a group.
    pages.push_back(topLevel);
    for (const auto& group : pages)
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_FALSE(overlap(boxOf(*group[i]), boxOf(*group[j])))
                    << group[i]->name() << " overlaps " << group[j]->name();
}

// Picture1 stands below the window from top 11130; its images share one row at top 5745, 555 high,
// and Image1 fills it from 0,0.
TEST_F(EditorWindow, ParkedPanelAndPickersStandWhereTheyBelong) {
    const struct {
        const Control& control;
        Box box;
    } places[] = {
        {editor.Picture1, {2535, 11130, 2535 + 9456, 11130 + 6810}},
        {editor.Image1, {0, 0, 9450, 6405}},
        {editor.imgWeiter, {90, 5745, 90 + 1215, 5745 + 555}},
        {editor.imgA, {1260, 5745, 1260 + 690, 5745 + 555}},
        {editor.imgB, {1935, 5745, 1935 + 690, 5745 + 555}},
        {editor.imgC, {2565, 5745, 2565 + 750, 5745 + 555}},
        {editor.imgDuell, {3405, 5745, 3405 + 1980, 5745 + 555}},
        {editor.imgBeenden, {7695, 5745, 7695 + 1650, 5745 + 555}},
    };
    for (const auto& place : places) {
        const Box box = boxOf(place.control);
        EXPECT_TRUE(box.left == place.box.left && box.top == place.box.top &&
                    box.right == place.box.right && box.bottom == place.box.bottom)
            << place.control.name();
    }
    // Only top-left corners are checked here. The two deck pickers stand past the 14190 right
    // edge, and Label9 and cmdBildAuswaehlen stand past the 9030 bottom.
    const std::pair<const Control*, std::pair<Twips, Twips>> corners[] = {
        {&editor.Label9, {75, 10635}},
        {&editor.cmdBildAuswaehlen, {5115, 10635}},
        {&editor.cmdSpielerdeckwaehlen, {15180, 1530}},
        {&editor.cmdGegnerdeckwaehlen, {15180, 1890}},
        {&editor.cmdHintergrundAuswaehlen, {13635, 8160}},
        {&editor.cmdSpielerdeck, {5070, 735}},
        {&editor.cmdGegnerdeck, {5070, 1095}},
    };
    for (const auto& [control, corner] : corners)
        EXPECT_EQ(std::make_pair(control->left(), control->top()), corner) << control->name();
    EXPECT_EQ(editor.cmdSpielerdeck.container(), &editor.tabSammel);
    // Page 1 is the Kampfdaten tab.
    EXPECT_EQ(editor.cmdSpielerdeck.containerPage(), 1);
    EXPECT_EQ(editor.imgDuell.container(), &editor.Picture1);
}

// Each image is its picture's pixels at 15 twips each; imgWeiter, for example, is 81 by 37 pixels
// for 1215 by 555 twips. All six pixel arrays must differ.
TEST_F(EditorWindow, PicturesAreDrawnAtTheirPixelSizes) {
    ASSERT_TRUE(editor.Picture1.picture());
    ASSERT_TRUE(editor.Image1.picture());
    EXPECT_EQ(editor.Image1.picture()->width, 630);
    EXPECT_EQ(editor.Image1.picture()->height, 427);
    EXPECT_TRUE(editor.Image1.stretch());
    std::set<std::vector<uint32_t>> distinct;
    for (Image* image : {&editor.imgWeiter, &editor.imgA, &editor.imgB, &editor.imgC,
                         &editor.imgDuell, &editor.imgBeenden}) {
        const PicturePtr& picture = image->picture();
        ASSERT_TRUE(picture) << image->name();
        EXPECT_EQ(picture->width * 15, image->width()) << image->name();
        EXPECT_EQ(picture->height * 15, image->height()) << image->name();
        // Checked before argb is indexed below, so a short array stops the test instead of being
        // read past its end.
        ASSERT_EQ(picture->argb.size(), static_cast<std::size_t>(picture->width * picture->height));
        EXPECT_EQ(picture->argb.front() >> 24, 0u) << "a rounded corner is transparent";
        // For 81 by 37 pixels the index is 1498 + 20 = 1518, row 18 column 60, well inside the
        // button.
        EXPECT_EQ(picture->argb[picture->argb.size() / 2 + picture->width / 4] >> 24, 0xFFu);
        distinct.insert(picture->argb);
    }
    EXPECT_EQ(distinct.size(), 6u);
}

// The page panel lies below the window: its parchment is drawn only when it
// is first needed, once for the panel and the image on it, and it is the
// picture a drawing at load gave.
TEST_F(EditorWindow, ThePageParchmentIsDrawnWhenFirstNeeded) {
    // undrawnPicture returns the pending picture until it is drawn; the load left one pending
    // picture, shared by Picture1 and Image1.
    const LazyPicturePtr parchment = editor.Picture1.undrawnPicture();
    ASSERT_NE(parchment, nullptr) << "drawn at load";
    EXPECT_EQ(editor.Image1.undrawnPicture(), parchment);
    EXPECT_TRUE(editor.Picture1.hasPicture());
    EXPECT_TRUE(editor.Image1.hasPicture());
    EXPECT_FALSE(parchment->drawn()) << "asking whether there is a picture drew it";

    // Asking Image1 for its picture draws it; Picture1 then returns the same drawn object and has
    // nothing pending.
    const PicturePtr shown = editor.Image1.picture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(editor.Picture1.picture(), shown);
    EXPECT_EQ(editor.Picture1.undrawnPicture(), nullptr);
    // The parchment drawn on first use must equal a direct drawing at 630 by 427, pixel for pixel.
    const PicturePtr drawnAtOnce = parchmentPicture(630, 427);
    EXPECT_EQ(shown->width, drawnAtOnce->width);
    EXPECT_EQ(shown->height, drawnAtOnce->height);
    EXPECT_TRUE(shown->argb == drawnAtOnce->argb);

    // The reload must hand back the very same picture object rather than a new drawing.
    editor.unload();
    open();
    EXPECT_EQ(editor.Image1.picture(), shown) << "drawn again after a reload";
}
