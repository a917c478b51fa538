// The deck builder's design: its controls with captions, fonts, lists and
// places, its focus order and the wiring of its handlers.
#include <string>

#include "deck/card_groups.h"
#include "deck/column_headings.h"
#include "deck/frmDeckbuilder.h"
#include "deck/group_options.h"
#include "platform/forms/placement.h"
#include "platform/text.h"

using namespace platform;

namespace {

// Courier New is fixed-pitch, so every character of a catalogue line takes the same width and the
// line's text columns stay under the headings.
const Font kListFont{"Courier New", 8.25};

// Where the column headings stand over the catalogue list unless the
// heading-position file places them elsewhere.
constexpr HeadingLefts kHeadingLefts = {60,   840,  3450, 4320,  5100,  5985,  6780,
                                        7590, 8490, 9300, 10170, 11010, 11790, 12555};
// The headings' top inside the catalogue frame, between the group option row at 270 and the list
// at 990.
constexpr Twips kHeadingTop = 690;

// Places a control on the form, or inside the container when one is given. The container is set
// first, so left and top count from the container's corner: the deck frame's controls start at
// 120, not at 8340.
void design(Control& control, Control* container, Twips left, Twips top, Twips width,
            Twips height) {
    if (container != nullptr) control.placeIn(*container);
    control.place(left, top, width, height);
}

// The same for a control with a caption, which is set before the control is placed.
void design(CaptionedControl& control, std::string caption, Control* container, Twips left,
            Twips top, Twips width, Twips height) {
    control.setCaption(std::move(caption));
    design(control, container, left, top, width, height);
}

void rightAligned(Label& label) {
    label.setAlignment(Alignment::Right);
}

// Fills a combo box in the given order and shows the first text; the list must not be empty, since
// its first element is read without a check.
void items(ComboBox& box, std::initializer_list<const char*> texts) {
    for (const char* text : texts) box.addItem(text);
    box.setText(*texts.begin());
}

}  // namespace

// The steps run in this order because the focus order refers to the option buttons that
// designDeckFrame and designCatalogueFrame add to optDeck and optKarten, and the handlers are
// wired only once every control exists.
frmDeckbuilder::frmDeckbuilder() : GlobalForm("frmDeckbuilder") {
    setKind(FormKind::MdiChild);
    setBorderStyle(BorderStyle::FixedSingle);
    setMinMaxButtons(false, false);
    // Sizes are in twips, like every position below.
    setClientSize(13665, 9030);
    setCaption("Deck Generator");

    designHeaderFields();
    designCardPanel(cardPanel, 30, 420);
    designDeckFrame();
    designCatalogueFrame();
    designBottomButtons();
    setFocusOrder();
    wireHandlers();
}

// The deck's name, id and description along the top edge.
void frmDeckbuilder::designHeaderFields() {
    design(Label5, "Name:", nullptr, 60, 75, 555, 255);
    rightAligned(Label5);
    design(txtName, nullptr, 660, 30, 4500, 315);
    design(Label4, "ID:", nullptr, 5280, 75, 330, 255);
    rightAligned(Label4);
    txtID.setText("0");
    design(txtID, nullptr, 5640, 30, 1500, 315);
    design(Label6, "Beschreibung", nullptr, 7260, 75, 1020, 255);
    rightAligned(Label6);
    // Multi-line with a vertical scroll bar, so a long description wraps inside its 840-twip
    // height.
    txtBeschreibung.setMultiLine(true);
    txtBeschreibung.setScrollBars(ScrollBars::Vertical);
    design(txtBeschreibung, nullptr, 8340, 30, 5295, 840);
}

// The deck: its group filter with the counts, the deck list, strength, use,
// mode and the deck's buttons.
void frmDeckbuilder::designDeckFrame() {
    design(Frame1, "Deckdaten", nullptr, 8340, 900, 5295, 3795);
    // Count label n stands beside deck option n and shows that group's count.
    Label* counts[] = {&Label25, &Label26, &Label27, &Label28, &Label29, &Label30, &Label31};
    // The counts reach almost to the deck list: the five digits of the
    // largest deck (32,767 entries) need that room in the program's fonts.
    constexpr Twips kCountWidth = 495;
    for (int group = 0; group < kKartengruppen; ++group) {
        // Rows are 285 twips apart: group 2 stands at 240 + 2 × 285 = 810, and its count 15 twips
        // lower at 825. The count runs from 1440 to 1935, just left of the deck list at 1980.
        const Twips top = 240 + group * 285;
        design(optDeck.add(group), kKartengruppeCaptions[group], &Frame1, 120, top, 1320, 255);
        design(*counts[group], "0", &Frame1, 1440, top + 15, kCountWidth, 255);
        rightAligned(*counts[group]);
    }
    // The first group starts checked, as in the catalogue's option row.
    optDeck[0].setValue(true);
    // Sorted, so the deck's entries show in text order whatever order they are added in.
    lstDeck.setSorted(true);
    design(lstDeck, &Frame1, 1980, 240, 3195, 2595);

    design(Deckstaerke, "Deckstärke:"_cp, &Frame1, 120, 2340, 900, 255);
    design(lblDeckstaerke, "0", &Frame1, 1020, 2340, 840, 255);
    design(Label7, "Verwendung", &Frame1, 120, 2715, 900, 255);
    // Each combo shows its first entry, eig and adv, until another is chosen.
    items(cboVerwendung, {"eig", "geg"});
    design(cboVerwendung, &Frame1, 1020, 2670, 855, 315);
    design(Label8, "Modus", &Frame1, 120, 3105, 900, 255);
    items(cboModus, {"adv", "duell"});
    design(cboModus, &Frame1, 1020, 3060, 855, 315);

    // The two buttons share the row at 2910; Deck Detailinfo below spans both, from 1980 to 5175.
    design(cmdAnfuehrer, "&Anführer"_cp, &Frame1, 1980, 2910, 1020, 375);
    design(Command1, "Karte aus Deck entfernen", &Frame1, 3060, 2910, 2115, 375);
    design(cmdDetailInfo, "Deck Detailinfo", &Frame1, 1980, 3330, 3195, 375);
}

// The catalogue list with its group filter and column headings.
void frmDeckbuilder::designCatalogueFrame() {
    design(Frame3, "Kartenliste", nullptr, 30, 4740, 13575, 3885);
    designGroupOptionRow(optKarten, Frame3, 120, 270);
    design(Command2, "Karte in aktuelles Deck aufnehmen", &Frame3, 9660, 210, 3855, 375);
    // Lays the headings over the list at the default places; the heading tool moves these same
    // labels.
    designColumnHeadings(lblueberschrifft, Frame3, kHeadingLefts, kHeadingTop);
    lstKartenliste.setFont(kListFont);
    design(lstKartenliste, &Frame3, 60, 990, 13455, 2790);
}

void frmDeckbuilder::designBottomButtons() {
    design(cmdNeu, "&Neu", nullptr, 30, 8670, 1215, 345);
    design(cmdLaden, "&Laden", nullptr, 1320, 8670, 1215, 345);
    design(cmdSpeichern, "&Speichern", nullptr, 2610, 8670, 1215, 345);
    design(cmdExit, "&Exit", nullptr, 12390, 8670, 1215, 345);
    // Marked as the form's cancel button, so the key that cancels a form presses Exit.
    cmdExit.setCancel(true);
    design(Command3, "&M", nullptr, 13230, 9105, 375, 375);
}

void frmDeckbuilder::setFocusOrder() {
    // The focus order follows the form from top left to bottom right: header fields, deck frame,
    // catalogue frame, bottom buttons.
    std::vector<Control*> order = {&txtName, &txtID, &txtBeschreibung};
    for (int group = 0; group < kKartengruppen; ++group) order.push_back(&optDeck[group]);
    order.insert(order.end(),
                 {&lstDeck, &cboVerwendung, &cboModus, &cmdAnfuehrer, &Command1, &cmdDetailInfo});
    for (int group = 0; group < kKartengruppen; ++group) order.push_back(&optKarten[group]);
    order.insert(order.end(), {&Command2, &lstKartenliste, &cmdNeu, &cmdLaden, &cmdSpeichern,
                               &cmdExit, &Command3});
    // The other controls (the card picture takes the focus only by a click)
    // are no stops of the focus order.
    platform::setFocusOrder(*this, order);
}

void frmDeckbuilder::wireHandlers() {
    // Option and heading arrays hand the index of the clicked member to their handler; single
    // controls call theirs with no argument.
    optKarten.onClick = [this](int index) { optKarten_Click(index); };
    lblueberschrifft.onClick = [this](int index) { lblueberschrifft_Click(index); };
    lstKartenliste.onClick = [this] { lstKartenliste_Click(); };
    lstDeck.onClick = [this] { lstDeck_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
    optDeck.onClick = [this](int index) { optDeck_Click(index); };
    Command2.onClick = [this] { Command2_Click(); };
    lstKartenliste.onDblClick = [this] { lstKartenliste_DblClick(); };
    Command1.onClick = [this] { Command1_Click(); };
    lstDeck.onDblClick = [this] { lstDeck_DblClick(); };
    cmdAnfuehrer.onClick = [this] { cmdAnfuehrer_Click(); };
    cmdNeu.onClick = [this] { cmdNeu_Click(); };
    cmdSpeichern.onClick = [this] { cmdSpeichern_Click(); };
    cmdLaden.onClick = [this] { cmdLaden_Click(); };
    cmdDetailInfo.onClick = [this] { cmdDetailInfo_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}
