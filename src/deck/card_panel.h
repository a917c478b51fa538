#pragma once

// The card panel of the deck windows (frame "Kartendaten"): one card's number,
// name, description, GF and SF texts, special text and picture.

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/textfile.h"

// The panel's controls, declared once for both deck windows: each window holds
// one panel, whose controls bear the same names on both.
struct CardPanel {
    explicit CardPanel(platform::Form& form);

    platform::Frame Frame2;
    platform::PictureBox picKarte;
    platform::Label Label32;
    platform::Label lblNummer;
    platform::Label Label33;
    platform::Label lblName;
    platform::Label Label34;
    platform::Label lblBeschreibung;
    platform::Label Label35;
    platform::Label lblGFBeschreibung;
    platform::Label Label37;
    platform::Label lblSFBeschreibung;
    platform::Label Label36;
    platform::Label lblSpezial;
};

// Design: the frame "Kartendaten" at its place on the window, and every control
// of the panel at its place in the frame, with its design text and the card
// back as the picture.
void designCardPanel(CardPanel& panel, platform::Twips left, platform::Twips top);

// Whether the SF text shows its second part (field 25) on a line of its own.
enum class SfText { BothParts, FirstPartOnly };

// The card line's texts, as stored: number, name, description, GF text, SF
// text, special text. A field the line lacks shows as an empty text.
void showCardTexts(CardPanel& panel, std::string_view line, SfText sf);

// The card a row names by its id: the texts of the first of the lines with
// that id, or, when none has it, the id as the number and every other text
// empty, as the row of such a card shows it; then its picture. So the panel
// never shows one card's texts beside another card's picture.
void showCard(CardPanel& panel, const std::vector<std::string>& lines, std::string_view id,
              SfText sf);

// No card picture comes near this size; a larger file is not read.
inline constexpr platform::FileSizeBound kCardPictureBound{64};

// "Karten/karte_<id>.jpg" below the program folder.
std::string cardPicturePath(std::string_view id);

// Loads the card's picture into the picture box. A missing, unreadable or
// broken file, or an id that would name a file outside the picture folder,
// leaves the picture that is there.
void showCardPicture(platform::PictureBox& picKarte, std::string_view id);
