// The editor window's design: its controls with captions, fonts, lists and
// places, the pictures of its page panel, and the wiring of its handlers.
#include <memory>
#include <string>
#include <utility>

#include "adventure/editor_artwork.h"
#include "adventure/frmAbenteuerbuilder.h"
#include "platform/text.h"

using namespace platform;

namespace {

// Children of a tab page start below the tab control's two rows of tabs.
constexpr Twips kPageTop = 720;

// The window's design font, handed to setDesignFont before any control is designed.
const Font kLabelFont{"MS Sans Serif", 8.25, true};

// Every caption label gets height 195; a caller that needs another height places the label again
// afterwards, as Label18 does with 300.
void designCaption(Label& label, std::string text, Twips left, Twips top, Twips width,
                   Alignment alignment = Alignment::Left) {
    label.setCaption(std::move(text));
    label.setAlignment(alignment);
    label.place(left, top, width, 195);
}

// Command buttons default to height 375; the "..." buttons pass 315 so that they match the
// 315-high text box beside them.
void designCaption(CommandButton& button, std::string text, Twips left, Twips top, Twips width,
                   Twips height = 375) {
    button.setCaption(std::move(text));
    button.place(left, top, width, height);
}

// Rows are appended in the order given, and that order fixes their indexes. showSection selects
// cboFlag row 1 for Flag "1", and selectPosition shows the stored Verhalten and Schwierigkeit
// values as row indexes.
void items(ComboBox& box, ComboStyle style, std::initializer_list<const char*> texts) {
    box.setStyle(style);
    for (const char* text : texts) box.addItem(text);
}

// Used for the link-target and reward lists. subFuelleZiele and fillRewardLists hand them rows
// that are already in list order.
void sortedDropDownList(ComboBox& box) {
    box.setStyle(ComboStyle::DropDownList);
    box.setSorted(true);
}

void multiLine(TextBox& box, ScrollBars bars) {
    box.setMultiLine(true);
    box.setScrollBars(bars);
}

// Puts controls on a tab page; labels there let the page show through.
void putOnPage(TabControl& tabs, int page, std::initializer_list<Control*> controls) {
    for (Control* control : controls) {
        control->placeIn(tabs, page);
        // The kind test comes first, so the cast only ever reaches controls that are labels; other
        // controls keep their own background.
        if (control->kind() == ControlKind::Label)
            static_cast<Label*>(control)->setTransparent(true);
    }
}

// All link images share one top (5745) and height (555) inside the panel. Only the left edge and
// width differ. The picture is requested in whole pixels, with the twips divided by kTwipsPerPixel
// and any fraction cut off by the cast.
void linkImage(Image& image, Control& panel, LinkButton link, Twips left, Twips width) {
    constexpr Twips kTop = 5745, kHeight = 555;
    image.placeIn(panel);
    image.place(left, kTop, width, kHeight);
    image.setLazyPicture(linkButtonPicture(link, static_cast<int>(width / kTwipsPerPixel),
                                           static_cast<int>(kHeight / kTwipsPerPixel)));
}

}  // namespace

// The design font is set before the design steps, and the handlers are wired only after every
// control is placed.
frmAbenteuerbuilder::frmAbenteuerbuilder() : GlobalForm("frmAbenteuerbuilder") {
    setKind(FormKind::MdiChild);
    setBorderStyle(BorderStyle::FixedSingle);
    setMinMaxButtons(true, false);
    // The visible client area is 14190 by 9030 twips. The controls from designParkedControls lie
    // below it (tops from 10635) or to the right of it (left 15180).
    setClientSize(14190, 9030);
    setCaption("Abenteuer Generator v1.0");
    setDesignFont(kLabelFont);

    designSectionColumn();
    designAnswerPage();
    designDuelPage();
    designInfoAndNotesPages();
    designBottomArea();
    designParkedControls();
    wireHandlers();
}

// The section list with its buttons, and the fields of the shown section.
void frmAbenteuerbuilder::designSectionColumn() {
    // designCaption places the label at height 195; the next line places it again at 300 for its
    // 12-point font, and that last place wins.
    designCaption(Label18, "Abenteuer Abschnitte", 120, 60, 6915, Alignment::Right);
    Label18.place(120, 60, 6915, 300);
    Label18.setFont({"MS Sans Serif", 12, true});
    // The list is sorted on its row text. sectionIndexOfRow later reads the section number back
    // from the start of the selected row.
    lstKnoten.setSorted(true);
    lstKnoten.setFont({"Courier", 9.75});
    lstKnoten.place(120, 405, 6915, 3390);

    designCaption(cmdNeuerAbschnitt, "Neuen &Abschnitt einfügen"_cp, 120, 3870, 2265);
    designCaption(cmdAbschnittLoeschen, "Diesen Abschnitt &loeschen", 2445, 3870, 2265);
    designCaption(cmdVorschau, "&Vorschau anzeigen/updaten", 4770, 3870, 2265);

    designCaption(Label11, "Überschrift:"_cp, 120, 4395, 1035, Alignment::Right);
    txtUeberschrift.place(1215, 4350, 5820, 315);
    designCaption(Label3, "Nummer:", 360, 4800, 795);
    // "0" is also what showNoSection writes, so the field looks the same before any section is
    // shown.
    txtNummer.setText("0");
    txtNummer.place(1215, 4755, 915, 315);
    designCaption(Label21, "Kommentar:", 2235, 4800, 1005, Alignment::Right);
    txtKommentar.place(3300, 4755, 3735, 315);

    designCaption(Label12, "Text:", 120, 5160, 1035);
    multiLine(txtStory, ScrollBars::Vertical);
    txtStory.setFont({"Courier New", 14.25});
    txtStory.place(120, 5385, 6915, 2790);

    designCaption(Label4, "Das Textfeld enthält:"_cp, 120, 8370, 1935);
    // Row 0 "Text" and row 1 "Script": showSection picks row 1 only when the section's Flag is
    // "1".
    items(cboFlag, ComboStyle::DropDownCombo, {"Text", "Script"});
    cboFlag.place(2100, 8325, 1335, 315);
    designCaption(Label8, "Weiter bei:", 3555, 8370, 1035);
    // Rows come from subFuelleZiele: "0", "Ende" and the section numbers.
    sortedDropDownList(cboWeiter);
    cboWeiter.place(4665, 8325, 2370, 315);

    // Four pages at two tabs a row give two rows of tabs, which is why page children start at
    // kPageTop.
    tabSammel.setTabCount(4);
    tabSammel.setTabsPerRow(2);
    // The array position is the page number that putOnPage receives below.
    const std::string pages[] = {"Auswahlmöglichkeiten"_cp, "Kampfdaten", "Abenteuer Info",
                                 "Notizen"};
    for (int page = 0; page < 4; ++page) tabSammel.setTabCaption(page, pages[page]);
    // Opens on page 2, "Abenteuer Info"; Form_Load selects the same page again.
    tabSammel.setTab(2);
    tabSammel.place(7140, 60, 6930, 6480);
}

// Page 0: the four answers, each a text above its target list.
void frmAbenteuerbuilder::designAnswerPage() {
    // References tie each answer's four controls together, so that one loop can design all four
    // answers.
    struct Answer {
        Label& textLabel;
        TextBox& text;
        Label& targetLabel;
        ComboBox& target;
        std::string textCaption;
        std::string targetCaption;
    };
    const Answer answers[] = {
        {Label1, txtAuswahlA, Label2, cboA, "Text für Auswahl A:"_cp, "Zielabschnitt A:"},
        {Label5, txtAuswahlB, Label6, cboB, "Text für Auswahl B:"_cp, "Zielabschnitt B:"},
        {Label7, txtAuswahlC, Label13, cboC, "Text für Auswahl C:"_cp, "Zielabschnitt C:"},
        {Label14, txtAuswahlD, Label15, cboD, "Text für Auswahl D"_cp, "Zielabschnitt D:"},
    };
    // Each answer takes 1420 twips, so A starts at 720, B at 2140, C at 3560 and D at 4980. D's
    // target list ends at 4980 + 960 + 315 = 6255, inside the tab control's height of 6480.
    Twips top = kPageTop;
    for (const Answer& answer : answers) {
        // Controls are put on their page before they are given captions and places.
        putOnPage(tabSammel, 0,
                  {&answer.textLabel, &answer.text, &answer.targetLabel, &answer.target});
        designCaption(answer.textLabel, answer.textCaption, 150, top, 3000);
        multiLine(answer.text, ScrollBars::Vertical);
        answer.text.setFont({"MS Sans Serif", 12});
        answer.text.place(150, top + 225, 6630, 675);
        designCaption(answer.targetLabel, answer.targetCaption, 150, top + 1005, 1500);
        sortedDropDownList(answer.target);
        answer.target.place(1695, top + 960, 1500, 315);
        top += 1420;
    }
}

// Page 1: the duel's decks, difficulty and behaviour, the rewards and medals.
void frmAbenteuerbuilder::designDuelPage() {
    // Everything on the duel page is put on page 1 in one call; the places follow.
    putOnPage(tabSammel, 1,
              {&Label16, &txtSpielerdeck, &cmdSpielerdeck, &Label17, &txtGegnerdeck, &cmdGegnerdeck,
               &Label19, &cboSchwierigkeit, &Label20, &cboVerhalten, &Label23, &cboBelohnung1,
               &cboBelohnung2, &cboBelohnung3, &cboBelohnung4, &cboBelohnung5, &cboBelohnung6,
               &Label24, &txtMedaillen});

    designCaption(Label16, "Spielerdeck:", 150, 780, 1500);
    txtSpielerdeck.place(1695, 735, 3330, 315);
    designCaption(cmdSpielerdeck, "...", 5070, 735, 435, 315);
    designCaption(Label17, "Gegnerdeck:", 150, 1140, 1500);
    txtGegnerdeck.place(1695, 1095, 3330, 315);
    designCaption(cmdGegnerdeck, "...", 5070, 1095, 435, 315);
    designCaption(Label19, "Schwierigkeit:", 150, 1590, 1500);
    // Row index and caption differ by one: stored position 0 shows "1", and position 3 shows "4".
    items(cboSchwierigkeit, ComboStyle::DropDownCombo, {"1", "2", "3", "4"});
    cboSchwierigkeit.place(1695, 1545, 1095, 315);
    designCaption(Label20, "Gegnerverhalten:", 150, 1995, 1500);
    // Three rows, so a stored position of 3 or more shows no selection through selectPosition.
    items(cboVerhalten, ComboStyle::DropDownCombo, {"Defensiv", "Ausgeglichen", "Aggresiv"});
    cboVerhalten.place(1695, 1950, 1815, 315);

    designCaption(Label23, "Belohnungen", 150, 2475, 3000);
    ComboBox* rewards[] = {&cboBelohnung1, &cboBelohnung2, &cboBelohnung3,
                           &cboBelohnung4, &cboBelohnung5, &cboBelohnung6};
    // Two columns of three: i below 3 sits at left 150, the rest at 3555. The row top is 2730 + (i
    // % 3) * 405, so cboBelohnung5 (i = 4) sits at 3135 in the right column.
    for (int i = 0; i < 6; ++i) {
        sortedDropDownList(*rewards[i]);
        rewards[i]->place(i < 3 ? 150 : 3555, 2730 + (i % 3) * 405, 3225, 315);
    }
    designCaption(Label24, "Medaillen:", 150, 4065, 1500);
    txtMedaillen.place(1695, 4020, 5085, 315);
}

// Page 2: the adventure's name and description; page 3: the notes.
void frmAbenteuerbuilder::designInfoAndNotesPages() {
    // Page 2 is the page the window opens on.
    putOnPage(tabSammel, 2, {&Label25, &txtAbenteuerName, &Label26, &txtBeschreibung});
    designCaption(Label25, "Abenteuer Name:", 150, kPageTop, 3000);
    txtAbenteuerName.place(150, kPageTop + 225, 6630, 315);
    designCaption(Label26, "Abenteuer Beschreibung:", 150, kPageTop + 660, 3000);
    multiLine(txtBeschreibung, ScrollBars::Vertical);
    txtBeschreibung.place(150, kPageTop + 885, 6630, 4725);

    putOnPage(tabSammel, 3, {&txtNotizen});
    // Only the notes box scrolls both ways; the other multi-line boxes scroll vertically.
    multiLine(txtNotizen, ScrollBars::Both);
    txtNotizen.place(150, kPageTop, 6630, 5610);
}

// Under the tab control: the end boxes, the script, the background and the
// adventure's commands.
void frmAbenteuerbuilder::designBottomArea() {
    // showSection ticks this box for Endtyp 1 and chkEndeNiederlage for Endtyp 2.
    chkEndeSieg.setCaption("Hier endet das Abenteuer als Sieg");
    chkEndeSieg.place(7140, 6660, 3405, 255);
    chkEndeNiederlage.setCaption("Hier endet das Abenteuer als Niederlage");
    chkEndeNiederlage.place(10560, 6660, 3510, 255);

    designCaption(Label22, "Variablen setzen:", 7140, 7455, 1590);
    txtScript.place(8790, 7410, 5280, 315);
    designCaption(Label10, "Hintergrund", 7140, 8205, 1590);
    txtHintergrund.place(8790, 8160, 4800, 315);
    designCaption(cmdHintergrundAuswaehlen, "...", 13635, 8160, 435, 315);

    designCaption(cmdNeuesAbenteuer, "&Neues Abenteuer", 7140, 8595, 1665);
    designCaption(cmdLaden, "Abenteuer &laden", 8895, 8595, 1665);
    designCaption(cmdSpeichern, "Abenteuer &speichern", 10650, 8595, 1665);
    designCaption(cmdExit, "E&xit", 12405, 8595, 1665);
    cmdExit.setCancel(true);
}

// Controls outside the visible client area: the page panel below it, the
// picture field below it and the old fields to the right of it.
void frmAbenteuerbuilder::designParkedControls() {
    // Panel size in pixels. Image1 below is sized in twips by multiplying by kTwipsPerPixel.
    constexpr int kPageWidth = 630, kPageHeight = 427;
    // The panel lies outside the window: its parchment is drawn when it is
    // first shown, once for both controls.
    const LazyPicturePtr parchment =
        std::make_shared<LazyPicture>([] { return parchmentPicture(kPageWidth, kPageHeight); });
    // Top 11130 is below the client height of 9030, so the panel stays out of view.
    Picture1.place(2535, 11130, 9456, 6810);
    Picture1.setLazyPicture(parchment);
    Image1.placeIn(Picture1);
    Image1.place(0, 0, kPageWidth * kTwipsPerPixel, kPageHeight * kTwipsPerPixel);
    // Stretching lets the parchment fill the image even if its pixel size differs from the
    // image's.
    Image1.setStretch(true);
    Image1.setLazyPicture(parchment);

    lblUeberschrift.placeIn(Picture1);
    lblUeberschrift.setCaption("Überschrifft"_cp);
    lblUeberschrift.setFont({"Times New Roman", 20.25, true});
    lblUeberschrift.setForeColor(colors::White);
    lblUeberschrift.setTransparent(true);
    lblUeberschrift.place(360, 180, 8730, 495);

    txtAbschnitt.placeIn(Picture1);
    txtAbschnitt.setText("Abschnittstext");
    txtAbschnitt.setLocked(true);
    multiLine(txtAbschnitt, ScrollBars::Vertical);
    txtAbschnitt.setFont({"Times New Roman", 15.75});
    txtAbschnitt.setForeColor(colors::White);
    txtAbschnitt.setBackColor(colors::Grey);
    txtAbschnitt.place(360, 780, 8730, 4800);

    // Link images from left to right. showInPreview switches same-named images on the preview form
    // by the section's links.
    linkImage(imgWeiter, Picture1, LinkButton::Weiter, 90, 1215);
    linkImage(imgA, Picture1, LinkButton::A, 1260, 690);
    linkImage(imgB, Picture1, LinkButton::B, 1935, 690);
    linkImage(imgC, Picture1, LinkButton::C, 2565, 750);
    linkImage(imgDuell, Picture1, LinkButton::Duell, 3405, 1980);
    linkImage(imgBeenden, Picture1, LinkButton::Beenden, 7695, 1650);

    designCaption(Label9, "Bild", 75, 10635, 495);
    txtBild.place(615, 10635, 4455, 315);
    designCaption(cmdBildAuswaehlen, "...", 5115, 10635, 435, 315);
    designCaption(cmdSpielerdeckwaehlen, "...", 15180, 1530, 435, 315);
    designCaption(cmdGegnerdeckwaehlen, "...", 15180, 1890, 435, 315);

    // Four boxes start with "0", each 360 below the last: txtA at 2400 down to txtWeiter at 3480.
    Twips top = 2400;
    for (TextBox* box : {&txtA, &txtB, &txtC, &txtWeiter}) {
        box->setText("0");
        box->place(15180, top, 1215, 315);
        top += 360;
    }
    // The second column continues from the first loop's top, so txtBelohnung1 starts at 3840 and
    // txtFlagOld ends up at 4920.
    for (TextBox* box : {&txtBelohnung1, &txtBelohnung2, &txtBelohnung3, &txtFlagOld}) {
        box->place(15180, top, 1215, 315);
        top += 360;
    }
}

void frmAbenteuerbuilder::wireHandlers() {
    using Handler = void (frmAbenteuerbuilder::*)();
    // Each closure holds this and a member-function pointer. The controls that store the closures
    // are members of this same form.
    auto call = [this](Handler handler) { return [this, handler] { (this->*handler)(); }; };

    lstKnoten.onClick = call(&frmAbenteuerbuilder::lstKnoten_Click);
    // txtStory has two handlers. onChange is set here and onLostFocus among the commits below;
    // they are separate members, so neither replaces the other.
    txtStory.onChange = call(&frmAbenteuerbuilder::txtStory_Change);
    cmdLaden.onClick = call(&frmAbenteuerbuilder::cmdLaden_Click);
    cmdSpeichern.onClick = call(&frmAbenteuerbuilder::cmdSpeichern_Click);
    // Renumbering goes through its own handler, not through the field commits below.
    txtNummer.onLostFocus = call(&frmAbenteuerbuilder::txtNummer_LostFocus);

    const std::pair<CommandButton*, Handler> buttons[] = {
        {&cmdNeuerAbschnitt, &frmAbenteuerbuilder::cmdNeuerAbschnitt_Click},
        {&cmdVorschau, &frmAbenteuerbuilder::cmdVorschau_Click},
        {&cmdAbschnittLoeschen, &frmAbenteuerbuilder::cmdAbschnittLoeschen_Click},
        {&cmdNeuesAbenteuer, &frmAbenteuerbuilder::cmdNeuesAbenteuer_Click},
        {&cmdExit, &frmAbenteuerbuilder::cmdExit_Click},
        {&cmdSpielerdeck, &frmAbenteuerbuilder::cmdSpielerdeck_Click},
        {&cmdGegnerdeck, &frmAbenteuerbuilder::cmdGegnerdeck_Click},
        {&cmdHintergrundAuswaehlen, &frmAbenteuerbuilder::cmdHintergrundAuswaehlen_Click},
        {&cmdBildAuswaehlen, &frmAbenteuerbuilder::cmdBildAuswaehlen_Click},
        {&cmdSpielerdeckwaehlen, &frmAbenteuerbuilder::cmdSpielerdeckwaehlen_Click},
        {&cmdGegnerdeckwaehlen, &frmAbenteuerbuilder::cmdGegnerdeckwaehlen_Click},
    };
    // Buttons whose click only needs the bare handler share one table.
    for (const auto& [button, handler] : buttons) button->onClick = call(handler);

    const std::pair<Image*, Handler> images[] = {
        {&imgWeiter, &frmAbenteuerbuilder::imgWeiter_Click},
        {&imgA, &frmAbenteuerbuilder::imgA_Click},
        {&imgB, &frmAbenteuerbuilder::imgB_Click},
        {&imgC, &frmAbenteuerbuilder::imgC_Click},
        {&imgDuell, &frmAbenteuerbuilder::imgDuell_Click},
    };
    // Clicks on the parked link images.
    for (const auto& [image, handler] : images) image->onClick = call(handler);

    // Each field of the shown section commits when it loses focus. Per the class's rule, commits
    // act only while sectionInFields_ is true.
    const std::pair<Control*, Handler> commits[] = {
        {&txtUeberschrift, &frmAbenteuerbuilder::txtUeberschrift_LostFocus},
        {&txtKommentar, &frmAbenteuerbuilder::txtKommentar_LostFocus},
        {&txtStory, &frmAbenteuerbuilder::txtStory_LostFocus},
        {&cboFlag, &frmAbenteuerbuilder::cboFlag_LostFocus},
        {&cboWeiter, &frmAbenteuerbuilder::cboWeiter_LostFocus},
        {&cboA, &frmAbenteuerbuilder::cboA_LostFocus},
        {&cboB, &frmAbenteuerbuilder::cboB_LostFocus},
        {&cboC, &frmAbenteuerbuilder::cboC_LostFocus},
        {&cboD, &frmAbenteuerbuilder::cboD_LostFocus},
        {&txtAuswahlA, &frmAbenteuerbuilder::txtAuswahlA_LostFocus},
        {&txtAuswahlB, &frmAbenteuerbuilder::txtAuswahlB_LostFocus},
        {&txtAuswahlC, &frmAbenteuerbuilder::txtAuswahlC_LostFocus},
        {&txtAuswahlD, &frmAbenteuerbuilder::txtAuswahlD_LostFocus},
        {&txtSpielerdeck, &frmAbenteuerbuilder::txtSpielerdeck_LostFocus},
        {&txtGegnerdeck, &frmAbenteuerbuilder::txtGegnerdeck_LostFocus},
        {&cboSchwierigkeit, &frmAbenteuerbuilder::cboSchwierigkeit_LostFocus},
        {&cboVerhalten, &frmAbenteuerbuilder::cboVerhalten_LostFocus},
        {&cboBelohnung1, &frmAbenteuerbuilder::cboBelohnung1_LostFocus},
        {&cboBelohnung2, &frmAbenteuerbuilder::cboBelohnung2_LostFocus},
        {&cboBelohnung3, &frmAbenteuerbuilder::cboBelohnung3_LostFocus},
        {&cboBelohnung4, &frmAbenteuerbuilder::cboBelohnung4_LostFocus},
        {&cboBelohnung5, &frmAbenteuerbuilder::cboBelohnung5_LostFocus},
        {&cboBelohnung6, &frmAbenteuerbuilder::cboBelohnung6_LostFocus},
        {&txtMedaillen, &frmAbenteuerbuilder::txtMedaillen_LostFocus},
        {&chkEndeSieg, &frmAbenteuerbuilder::chkEndeSieg_LostFocus},
        {&chkEndeNiederlage, &frmAbenteuerbuilder::chkEndeNiederlage_LostFocus},
        {&txtScript, &frmAbenteuerbuilder::txtScript_LostFocus},
        {&txtHintergrund, &frmAbenteuerbuilder::txtHintergrund_LostFocus},
        {&txtBild, &frmAbenteuerbuilder::txtBild_LostFocus},
    };
    // A control missing from this table keeps whatever onLostFocus it already had, and edits in it
    // are never written back.
    for (const auto& [control, handler] : commits) control->onLostFocus = call(handler);
}
