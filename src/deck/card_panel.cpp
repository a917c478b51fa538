/*
 * Binds the card panel's controls to a form by name, lays them out in the frame and fills them
 * from a card line and a picture file. showCard picks the line by id and then calls
 * showCardPicture in both branches, so texts and picture change together. showCardPicture also
 * serves alone when only the picture changes.
 */
#include "deck/card_panel.h"

#include "deck/deck_artwork.h"
#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "platform/runtime_error.h"

using namespace platform;
namespace f = card_field;

// Each control is found on the form by the name it has there. The members are built in the
// struct's declaration order.
CardPanel::CardPanel(Form& form)
    : Frame2(form, "Frame2"),
      picKarte(form, "picKarte"),
      Label32(form, "Label32"),
      lblNummer(form, "lblNummer"),
      Label33(form, "Label33"),
      lblName(form, "lblName"),
      Label34(form, "Label34"),
      lblBeschreibung(form, "lblBeschreibung"),
      Label35(form, "Label35"),
      lblGFBeschreibung(form, "lblGFBeschreibung"),
      Label37(form, "Label37"),
      lblSFBeschreibung(form, "lblSFBeschreibung"),
      Label36(form, "Label36"),
      lblSpezial(form, "lblSpezial") {}

void designCardPanel(CardPanel& panel, Twips left, Twips top) {
    panel.Frame2.setCaption("Kartendaten");
    // Places and sizes are in twips. The frame's size is fixed; only its corner comes from the
    // caller.
    panel.Frame2.place(left, top, 8235, 4275);
    struct Text {
        Label& label;
        const char* caption;
        Twips left, top, width, height;
        bool border;
    };
    const Text texts[] = {
        {panel.Label32, "Nummer:", 60, 270, 705, 195, false},
        {panel.lblNummer, "0", 780, 270, 645, 195, false},
        {panel.Label33, "Name:", 1260, 270, 525, 255, false},
        {panel.lblName, "Label39", 1800, 270, 3285, 225, false},
        {panel.Label34, "Beschreibung: ", 60, 510, 1065, 255, false},
        {panel.lblBeschreibung, "Label35", 1140, 570, 4035, 255, true},
        {panel.Label35, "GF Beschreibung:", 60, 870, 1335, 225, false},
        {panel.lblGFBeschreibung, "Beschreibung goes here.", 1440, 870, 3735, 765, true},
        {panel.Label37, "SF Beschreibung:", 60, 1680, 1335, 225, false},
        {panel.lblSFBeschreibung, "Beschreibung goes here.", 1440, 1680, 3735, 1095, true},
        {panel.Label36, "Beschreibung:", 330, 2850, 1125, 255, false},
        {panel.lblSpezial, "Beschreibung goes here.", 1440, 2820, 3735, 1275, true},
    };
    // Each label goes into the frame before its caption, place and border are set.
    for (const Text& text : texts) {
        text.label.placeIn(panel.Frame2);
        text.label.setCaption(text.caption);
        text.label.place(text.left, text.top, text.width, text.height);
        text.label.setBorder(text.border);
        // The captions overlap their neighbours a little: the frame shows through.
        text.label.setTransparent(!text.border);
    }
    panel.picKarte.placeIn(panel.Frame2);
    panel.picKarte.place(5220, 120, 2910, 4035);
    // The card back shows until a card picture loads.
    panel.picKarte.setPicture(cardBackPicture());
}

void showCardTexts(CardPanel& panel, std::string_view line, SfText sf) {
    auto field = [line](int number) { return std::string(cardField(line, number)); };
    panel.lblNummer.setCaption(field(f::Nummer));
    panel.lblName.setCaption(field(f::Name));
    panel.lblBeschreibung.setCaption(field(f::Beschreibung));
    panel.lblGFBeschreibung.setCaption(field(f::GFBeschreibung));
    std::string sfText = field(f::SFBeschreibung);
    // Both parts are joined by CR LF even when the second is empty: "A" and "" give "A\r\n".
    if (sf == SfText::BothParts) sfText += "\r\n" + field(f::SFBeschreibung2);
    panel.lblSFBeschreibung.setCaption(std::move(sfText));
    panel.lblSpezial.setCaption(field(f::Spezial));
}

void showCard(CardPanel& panel, const std::vector<std::string>& lines, std::string_view id,
              SfText sf) {
    // A negative result means no line has the id; the index is cast only after that test.
    const int line = findCardLine(lines, id);
    if (line >= 0) {
        showCardTexts(panel, lines[static_cast<std::size_t>(line)], sf);
    } else {
        panel.lblNummer.setCaption(std::string(id));
        for (Label* text : {&panel.lblName, &panel.lblBeschreibung, &panel.lblGFBeschreibung,
                            &panel.lblSFBeschreibung, &panel.lblSpezial})
            text->setCaption("");
    }
    showCardPicture(panel.picKarte, id);
}

std::string cardPicturePath(std::string_view id) {
    return programFolder() + "/Karten/karte_" + std::string(id) + ".jpg";
}

void showCardPicture(PictureBox& picKarte, std::string_view id) {
    // A slash or backslash ends the call before any path is built, so the id "../x" leaves the
    // picture as it is.
    if (id.find_first_of("/\\") != std::string_view::npos) return;
    try {
        // setPicture runs only after loadPicture returns, so a RuntimeError thrown by loadPicture
        // skips it.
        picKarte.setPicture(
            loadPicture(cardPicturePath(id), kCardPictureBound, picKarte.shownArea()));
    } catch (const RuntimeError&) {
        // The picture that is there stays.
    }
}
