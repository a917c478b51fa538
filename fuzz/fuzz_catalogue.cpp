// Any bytes as a card catalogue file, read by the deck builder as it opens.
// What must hold:
//  - every line after the two header lines is kept in arrKarten, in the line
//    transform, whether the list can decode it or not;
//  - the catalogue list shows the row of exactly the lines it can decode, in
//    their order; such a row has 12 to 14 columns, begins with the number and
//    the name made 20 characters long, ends with the SF value, and is the row
//    the detail view shows for the same line; any other line gives the detail
//    view a row of 12 to 14 columns as well;
//  - each group option lists a part of "Alle" in the same order, and the six
//    groups together list every card whose type is 1 to 16;
//  - a click on any row shows in the panel the first line of the row's id (the
//    id alone, every other text empty, when none has it) and the card's
//    picture, or keeps the picture shown before when the card has none; the
//    panel shows any line's fields as stored.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/card_panel.h"
#include "deck/card_row.h"
#include "deck/frmDeckbuilder.h"
#include "fuzz_support.h"
#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"
#include "platform/forms/application.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "shell/modMain.h"
#include "support/driver.h"
#include "window_hosts.h"

namespace {

using fuzz::check;
namespace f = card_field;

// Bytes that begin with "BILD" are a picture; anything else is none.
class TaggedPictures : public platform::PictureDecoder {
  public:
    platform::PicturePtr decode(std::string_view bytes, platform::PictureArea) override {
        if (!bytes.starts_with("BILD")) return nullptr;
        return std::make_shared<platform::Picture>(platform::Picture{1, 1, {0xFF00FF00}});
    }
};

bench::CountedMessages& messages = fuzz::windowHosts().messages;
TaggedPictures pictures;

// Card 1001 has a picture, card 1002 a broken one; no other card has any.
frmDeckbuilder& deckBuilder() {
    static frmDeckbuilder& deck = []() -> frmDeckbuilder& {
        harness::TempProgramFolder& folder = fuzz::programFolder();
        folder.write("Karten/karte_1001.jpg", "BILD");
        folder.write("Karten/karte_1002.jpg", "kein Bild");
        platform::Application& app = platform::Application::get();
        app.setPictureDecoder(&pictures);
        return frmDeckbuilder::instance();
    }();
    return deck;
}

// The lines after the two header lines, in the line transform.
std::vector<std::string> cardLinesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    for (int line = 0; position < bytes.size(); ++line) {
        const std::string_view text = platform::nextTextLine(bytes, position);
        if (line >= 2) lines.push_back(fctZeileUmwandeln(text));
    }
    return lines;
}

std::size_t columnCount(std::string_view row) {
    return static_cast<std::size_t>(std::count(row.begin(), row.end(), '\t')) + 1;
}

bool isSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto next = whole.begin();
    for (const std::string& row : part) {
        next = std::find(next, whole.end(), row);
        if (next == whole.end()) return false;
        ++next;
    }
    return true;
}

void checkRow(const std::string& line, const CardListRow& row) {
    const std::vector<std::string_view> fields = cardFields(line);
    const std::size_t columns = columnCount(row.Zeile);
    check(columns >= 12 && columns <= 14, "a decodable line's row has 12 to 14 columns");
    std::string name(fields[f::Name].substr(0, 20));
    name.resize(20, ' ');
    check(row.Zeile.starts_with(std::string(fields[f::Nummer]) + '\t' + name + '\t'),
          "a row begins with the number and the name made 20 characters long");
    check(row.Zeile.ends_with('\t' + std::string(fields[f::SFWert])),
          "a row ends with the SF value");
    check(cardListRowOrBlanks(line) == row.Zeile,
          "the detail view shows a decodable line with the list's row");
}

// The panel of the deck builder shows the line's fields as stored.
void checkPanelShows(const frmDeckbuilder& deck, std::string_view line) {
    const std::vector<std::string_view> fields = cardFields(line);
    const auto field = [&fields](int number) {
        const auto index = static_cast<std::size_t>(number);
        return index < fields.size() ? std::string(fields[index]) : std::string();
    };
    check(deck.cardPanel.lblNummer.caption() == field(f::Nummer) &&
              deck.cardPanel.lblName.caption() == field(f::Name) &&
              deck.cardPanel.lblBeschreibung.caption() == field(f::Beschreibung) &&
              deck.cardPanel.lblGFBeschreibung.caption() == field(f::GFBeschreibung) &&
              deck.cardPanel.lblSFBeschreibung.caption() ==
                  field(f::SFBeschreibung) + "\r\n" + field(f::SFBeschreibung2) &&
              deck.cardPanel.lblSpezial.caption() == field(f::Spezial),
          "the panel shows the card line's fields as stored");
}

void checkGroups(frmDeckbuilder& deck, const std::vector<std::string>& all, int typedCards) {
    int grouped = 0;
    for (int group = 1; group <= 6; ++group) {
        harness::click(deck.optKarten[group]);
        const std::vector<std::string> rows = fuzz::rowsOf(deck.lstKartenliste);
        check(isSubsequence(rows, all), "a group lists a part of \"Alle\" in its order");
        grouped += static_cast<int>(rows.size());
    }
    check(grouped == typedCards, "the six groups together list every card of type 1 to 16");
    harness::click(deck.optKarten[0]);
    check(fuzz::rowsOf(deck.lstKartenliste) == all, "\"Alle\" lists the same rows again");
}

void checkClicks(frmDeckbuilder& deck) {
    for (int row = 0; row < deck.lstKartenliste.listCount(); ++row) {
        const platform::PicturePtr before = deck.cardPanel.picKarte.picture();
        harness::select(deck.lstKartenliste, row);
        const std::string id = platform::left(deck.lstKartenliste.list(row), 4);
        const int found = findCardLine(deck.arrKarten, id);
        if (found >= 0)
            checkPanelShows(deck, deck.arrKarten[static_cast<std::size_t>(found)]);
        else
            check(deck.cardPanel.lblNummer.caption() == id &&
                      deck.cardPanel.lblName.caption().empty() &&
                      deck.cardPanel.lblBeschreibung.caption().empty() &&
                      deck.cardPanel.lblGFBeschreibung.caption().empty() &&
                      deck.cardPanel.lblSFBeschreibung.caption().empty() &&
                      deck.cardPanel.lblSpezial.caption().empty(),
                  "a row whose id no line has shows the id alone");
        if (id == "1001")
            check(
                deck.cardPanel.picKarte.picture() && deck.cardPanel.picKarte.picture()->width == 1,
                "a card with a picture shows it");
        else
            check(deck.cardPanel.picKarte.picture() == before,
                  "a card without a picture keeps the one shown before");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    frmDeckbuilder& deck = deckBuilder();
    const std::string_view input = fuzz::bytes(data, size);
    fuzz::programFolder().write("Spieldaten/Karten/karten.txt", input);
    deck.unload();
    deck.show();
    check(messages.shown == 0, "a readable catalogue gives no message");

    std::vector<std::string> lines = cardLinesOf(input);
    if (lines.empty()) lines.emplace_back();
    check(deck.arrKarten == lines, "every card line is kept, in the line transform");

    std::vector<std::string> decoded;
    int typedCards = 0;
    for (const std::string& line : deck.arrKarten) {
        if (const std::optional<CardListRow> row = cardListRow(line)) {
            checkRow(line, *row);
            decoded.push_back(row->Zeile);
            if (row->Kartentyp >= 1 && row->Kartentyp <= 16) ++typedCards;
        } else {
            const std::size_t columns = columnCount(cardListRowOrBlanks(line));
            check(columns >= 12 && columns <= 14, "the detail view's row has 12 to 14 columns");
        }
    }
    const std::vector<std::string> all = fuzz::rowsOf(deck.lstKartenliste);
    check(all == decoded, "the list shows the row of every decodable line, in order");

    checkGroups(deck, all, typedCards);
    checkClicks(deck);

    // The panel on any line, the ones the list leaves out included.
    for (const std::string& line : deck.arrKarten) {
        showCardTexts(deck.cardPanel, line, SfText::BothParts);
        checkPanelShows(deck, line);
    }
    return 0;
}
