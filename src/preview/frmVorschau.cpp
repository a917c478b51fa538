// The preview window's design, the wiring of its handlers and the handlers
// that do not jump.
#include "preview/frmVorschau.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "adventure/editor_artwork.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "preview/frmInventory.h"
#include "preview/frmStati.h"
#include "preview/preview_artwork.h"

using namespace platform;

namespace {

// The page picture's size, handed to previewPagePicture in the layout together with the pixel
// boxes of the page's controls.
constexpr int kPageWidth = 834, kPageHeight = 625;

const Font kBold{"MS Sans Serif", 8.25, true};

// The page's picture shows where the controls placed on it lie, so it is
// drawn from their design places; drawn when it is first shown, as a window
// that is never opened needs none.
LazyPicturePtr pagePicture(const frmVorschau& f) {
    PreviewPageLayout layout;
    layout.width = kPageWidth;
    layout.height = kPageHeight;
    layout.heading = drawing::pixelBoxOf(f.lblUeberschrift);
    const drawing::PixelBox story = drawing::pixelBoxOf(f.txtAbschnitt);
    const drawing::PixelBox lastAnswer = drawing::pixelBoxOf(f.txtAuswahlD);
    // One text panel spans the story box and all four answer boxes, from the story's top to the
    // last answer's bottom: with the story's top at 100 and the last answer at top 400, height 40,
    // the panel is 340 high.
    layout.text = {story.left, story.top, story.width,
                   lastAnswer.top + lastAnswer.height - story.top};
    layout.up = drawing::pixelBoxOf(f.picUp);
    layout.down = drawing::pixelBoxOf(f.picDown);
    layout.backpack = drawing::pixelBoxOf(f.picRucksack);
    layout.exit = drawing::pixelBoxOf(f.picBeenden);
    // The layout is copied into the closure, so drawing it later reads none of the form's
    // controls.
    return std::make_shared<LazyPicture>([layout] { return previewPagePicture(layout); });
}

void onPage(Control& control, Control& page, Twips left, Twips top, Twips width, Twips height) {
    control.placeIn(page);
    control.place(left, top, width, height);
}

// The story and answer boxes: white text on blue, the arrow as mouse pointer.
void pageTextBox(TextBox& box, double fontSize, bool locked) {
    box.setText("Abschnittstext\r\n");
    box.setMultiLine(true);
    box.setScrollBars(ScrollBars::Vertical);
    box.setBackColor(colors::Blue);
    box.setForeColor(colors::White);
    box.setFont({"Times New Roman", fontSize});
    box.setMousePointer(MousePointer::Arrow);
    // Only the four answer boxes are passed locked = true; the story box is not, and the answers'
    // clicks are wired to follow links.
    box.setLocked(locked);
}

void button(CommandButton& b, std::string caption, Twips left, Twips top, Twips width,
            Twips height) {
    b.setCaption(std::move(caption));
    b.place(left, top, width, height);
}

void label(Label& l, std::string caption, Twips left, Twips top, Twips width, Twips height) {
    l.setCaption(std::move(caption));
    l.place(left, top, width, height);
}

using Handler = void (frmVorschau::*)();

// A click that follows a link whose target is no number ends quietly: no jump,
// no history row, no message. Called from elsewhere, the operations pass the
// conversion's error on.
void endQuietlyOnNoNumber(frmVorschau& f, Handler handler) {
    // Only TypeMismatch ends here; any other RuntimeError, and any other exception, leaves the
    // handler as it would without this wrapper.
    try {
        (f.*handler)();
    } catch (const RuntimeError& error) {
        if (error.number() != err::TypeMismatch) throw;
    }
}

void wireHandlers(frmVorschau& f) {
    // call turns a member pointer into a callable without arguments that holds the form by
    // reference; the controls that store it are members of the form, so they never outlive it.
    auto call = [&f](Handler handler) { return [&f, handler] { (f.*handler)(); }; };
    auto quiet = [&f](Handler handler) {
        return [&f, handler] { endQuietlyOnNoNumber(f, handler); };
    };

    f.cmdExit.onClick = call(&frmVorschau::cmdExit_Click);
    f.picBeenden.onClick = call(&frmVorschau::picBeenden_Click);
    f.cmdStati.onClick = call(&frmVorschau::cmdStati_Click);
    f.Command1.onClick = call(&frmVorschau::Command1_Click);
    f.picUp.onClick = call(&frmVorschau::picUp_Click);
    f.picDown.onClick = call(&frmVorschau::picDown_Click);
    f.picRucksack.onClick = call(&frmVorschau::picRucksack_Click);
    f.imgBeenden2.onClick = call(&frmVorschau::imgBeenden2_Click);
    f.lstAbschnitte.onClick = call(&frmVorschau::lstAbschnitte_Click);

    // The answer boxes and the link images follow links, so a target that is no number ends
    // quietly here; the other controls get their handlers bare.
    f.txtAuswahlA.onClick = quiet(&frmVorschau::txtAuswahlA_Click);
    f.txtAuswahlB.onClick = quiet(&frmVorschau::txtAuswahlB_Click);
    f.txtAuswahlC.onClick = quiet(&frmVorschau::txtAuswahlC_Click);
    f.txtAuswahlD.onClick = quiet(&frmVorschau::txtAuswahlD_Click);
    f.imgA.onClick = quiet(&frmVorschau::imgA_Click);
    f.imgB.onClick = quiet(&frmVorschau::imgB_Click);
    f.imgC.onClick = quiet(&frmVorschau::imgC_Click);
    f.imgDuell.onClick = quiet(&frmVorschau::imgDuell_Click);
    f.imgWeiter.onClick = quiet(&frmVorschau::imgWeiter_Click);
}

}  // namespace

frmVorschau::frmVorschau() : GlobalForm("frmVorschau") {
    setKind(FormKind::MdiChild);
    setBorderStyle(BorderStyle::FixedDialog);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setClientSize(13785, 9435);
    setCaption("Abenteuer Vorschau");

    // The page fills the left 12615 twips of the window; the history list and its buttons sit in
    // the column from 12660 on.
    Picture1.place(0, 0, 12615, 9405);
    Picture1.setBorder(false);

    onPage(lblUeberschrift, Picture1, 3420, 1110, 5625, 405);
    lblUeberschrift.setCaption("Überschrifft"_cp);
    lblUeberschrift.setAlignment(Alignment::Center);
    lblUeberschrift.setTransparent(true);
    lblUeberschrift.setForeColor(colors::White);
    lblUeberschrift.setFont({"Times New Roman", 18, true});

    onPage(txtAbschnitt, Picture1, 2610, 1740, 7260, 3315);
    pageTextBox(txtAbschnitt, 15.75, false);
    // The four answer boxes share the story's left edge and width and stack below it, each 645
    // high at the listed tops.
    const Twips answerTops[] = {5370, 6000, 6600, 7200};
    TextBox* answers[] = {&txtAuswahlA, &txtAuswahlB, &txtAuswahlC, &txtAuswahlD};
    for (int i = 0; i < 4; ++i) {
        onPage(*answers[i], Picture1, 2610, answerTops[i], 7260, 645);
        pageTextBox(*answers[i], 12, true);
    }

    onPage(picUp, Picture1, 1860, 2580, 555, 735);
    onPage(picDown, Picture1, 1860, 3390, 585, 705);
    onPage(picRucksack, Picture1, 10140, 6150, 555, 735);
    onPage(picBeenden, Picture1, 5610, 8670, 1395, 555);

    // The link images lie below the page's lower edge; only their visibility changes.
    const struct {
        Image& image;
        LinkButton link;
        Twips left, width;
    } links[] = {
        {imgWeiter, LinkButton::Weiter, 120, 1215}, {imgA, LinkButton::A, 1440, 690},
        {imgB, LinkButton::B, 2280, 690},           {imgC, LinkButton::C, 3120, 750},
        {imgDuell, LinkButton::Duell, 3960, 1980},  {imgBeenden, LinkButton::Beenden, 6120, 1650},
    };
    // Each link picture is drawn at its image's size in pixels, cut to whole pixels by the integer
    // cast; kLinkTop 9480 lies below Picture1's height of 9405.
    constexpr Twips kLinkTop = 9480, kLinkHeight = 555;
    for (const auto& link : links) {
        onPage(link.image, Picture1, link.left, kLinkTop, link.width, kLinkHeight);
        link.image.setLazyPicture(
            linkButtonPicture(link.link, static_cast<int>(link.width / kTwipsPerPixel),
                              static_cast<int>(kLinkHeight / kTwipsPerPixel)));
    }

    // Picture1 and imgBeenden2 share this one lazy picture object. imgBeenden2 stretches it over
    // nearly the whole page, and its click handler is empty.
    const LazyPicturePtr page = pagePicture(*this);
    Picture1.setLazyPicture(page);
    onPage(imgBeenden2, Picture1, 0, 0, 12540, 9375);
    imgBeenden2.setStretch(true);
    imgBeenden2.setLazyPicture(page);

    label(Label3, "Besuchte Abschnitte:", 12660, 60, 855, 450);
    lstAbschnitte.place(12660, 540, 1065, 7275);
    button(Command1, "Leeren", 12690, 7860, 1065, 255);
    button(cmdStati, "Variablen &Liste", 12690, 8280, 1065, 465);
    cmdStati.setFont(kBold);
    // cmdStati becomes the window's default button and cmdExit its cancel button.
    cmdStati.setDefault(true);
    button(cmdExit, "&Vorschau schliessen", 12690, 8910, 1065, 465);
    cmdExit.setFont(kBold);
    cmdExit.setCancel(true);

    // The parked panel below the client area.
    label(Label1, "Liste der gesetzten Statis und ihrer Werte:", 1500, 9600, 3645, 240);
    // The parked panel gets no handlers in wireHandlers; the status variables are kept and edited
    // in frmStati.
    lstStatis.place(1470, 9900, 3450, 1425);
    label(Label2, "Ausgewählte Variable setzen:"_cp, 5115, 10350, 2535, 255);
    button(cmdAufTrue, "Auf Wahr", 7650, 10350, 945, 285);
    button(cmdAufFalsch, "Auf Falsch", 8550, 10320, 1065, 285);
    button(cmdSpeichern, "Variablen Liste speichern", 5100, 10650, 2325, 315);
    button(cmdLaden, "Variablen Liste laden", 7425, 10650, 2190, 315);
    button(cmdClear, "Variablen &zurücksetzen"_cp, 5115, 11070, 2400, 330);
    for (Control* control : std::initializer_list<Control*>{
             &Label1, &Label2, &cmdAufTrue, &cmdAufFalsch, &cmdSpeichern, &cmdLaden, &cmdClear})
        control->setFont(kBold);
    CommonDialog1.place(5100, 9900, 0, 0);

    // Handlers are wired once, here, after every control has its place.
    wireHandlers(*this);
}

void frmVorschau::Form_Load() {
    bolGeladen = true;
    // Loading the preview shows and focuses the status window, whose list is where frmInventory
    // takes its items from.
    frmStati::instance().show();
    frmStati::instance().setFocus();
}

void frmVorschau::Form_Unload(int&) {
    // Unloading the preview also unloads the status window, but not the inventory window.
    bolGeladen = false;
    frmStati::instance().unload();
}

void frmVorschau::cmdExit_Click() {
    // Of the exit paths only cmdExit also unloads the inventory window; picBeenden unloads just
    // the status window and the preview.
    frmStati::instance().unload();
    frmInventory::instance().unload();
    unload();
}

void frmVorschau::picBeenden_Click() {
    frmStati::instance().unload();
    unload();
}

void frmVorschau::cmdStati_Click() {
    // Brings back the status window, which its own close buttons only hide.
    frmStati::instance().show();
    frmStati::instance().setFocus();
}

void frmVorschau::Command1_Click() {
    // Clears only the list of visited sections; the status variables stay.
    lstAbschnitte.clear();
}

// The caret after the story's first character.
void frmVorschau::picUp_Click() {
    txtAbschnitt.setSelStart(1);
    txtAbschnitt.setSelLength(0);
}

// The caret after the story's last character.
void frmVorschau::picDown_Click() {
    // The caret goes to the text's length as size() counts it, so an empty story puts it at 0.
    txtAbschnitt.setSelStart(static_cast<int>(txtAbschnitt.text().size()));
    txtAbschnitt.setSelLength(0);
}

void frmVorschau::picRucksack_Click() {
    // Only shows the inventory window; its list is filled in its Form_Load.
    frmInventory::instance().show();
}
