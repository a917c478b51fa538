// Every caption, text and list of items the three deck windows hold when they
// open, control by control: no control missing, none more.
#include <functional>
#include <map>

#include "deck/frmDeckDetailInfo.h"
#include "deck/frmMover.h"
#include "deck_fixture.h"
#include "platform/encoding.h"

using namespace harness;

namespace {

// Control ("name" or "name(index)"; "" for the window's own caption) to what
// it shows: a caption, a text, or a combo box's text, "|" and its items.
using Texts = std::map<std::string, std::string>;

// Builds the key a control gets in Texts. A control with a negative index stands alone and is
// keyed by its name, while an element of a control array is keyed as "name(index)", so element 7
// of Label2 gives "Label2(7)", the same form the expected tables build.
std::string keyOf(const Control& control) {
    if (control.index() < 0) return control.name();
    return control.name() + "(" + std::to_string(control.index()) + ")";
}

// Joins the rows with commas and adds none after the last. An empty list gives "", so a combo box
// with text "eig" and the items "eig" and "geg" reads "eig|eig,geg".
std::string itemsOf(const ListControl& list) {
    std::string items;
    for (int row = 0; row < list.listCount(); ++row) items += (row > 0 ? "," : "") + list.list(row);
    return items;
}

// What the window shows; pictures and file dialogs hold no text.
Texts textsOf(const Form& form) {
    // The window's own caption goes under the key "", so it is checked like any control.
    Texts texts = {{"", form.caption()}};
    for (const Control* control : form.controls()) {
        // The first cast that matches decides which text is kept for a control. A control that
        // matches none of the four gets no key at all, so the expected tables must not name it.
        if (const auto* captioned = dynamic_cast<const CaptionedControl*>(control))
            texts[keyOf(*control)] = captioned->caption();
        else if (const auto* box = dynamic_cast<const TextBox*>(control))
            texts[keyOf(*control)] = box->text();
        else if (const auto* combo = dynamic_cast<const ComboBox*>(control))
            texts[keyOf(*control)] = combo->text() + "|" + itemsOf(*combo);
        else if (const auto* list = dynamic_cast<const ListBox*>(control))
            texts[keyOf(*control)] = itemsOf(*list);
    }
    return texts;
}

// std::map::insert leaves a key that is already present unchanged. When two merged tables share a
// key, the value added first wins.
Texts& operator+=(Texts& texts, const Texts& more) {
    texts.insert(more.begin(), more.end());
    return texts;
}

// The card panel of both windows, with the description text it starts with.
Texts cardPanel(const std::string& description) {
    // These keys are the same in the deck builder and the detail view. Only lblBeschreibung
    // differs between them, so its text is passed in.
    return {{"Frame2", "Kartendaten"},
            {"Label32", "Nummer:"},
            {"lblNummer", "0"},
            {"Label33", "Name:"},
            {"lblName", "Label39"},
            {"Label34", "Beschreibung: "},
            {"lblBeschreibung", description},
            {"Label35", "GF Beschreibung:"},
            {"lblGFBeschreibung", "Beschreibung goes here."},
            {"Label37", "SF Beschreibung:"},
            {"lblSFBeschreibung", "Beschreibung goes here."},
            {"Label36", "Beschreibung:"},
            {"lblSpezial", "Beschreibung goes here."}};
}

// Adds seven option buttons, with indices 0 to 6, under the given array name. The captions are
// compared as they are stored, so "D&&DN" keeps its doubled ampersand.
Texts groupOptions(const std::string& name) {
    const char* captions[] = {"Alle",      "Helden",  "D&&DN",     "Kreaturen",
                              "Artefakte", "Aurikel", "Elementare"};
    Texts texts;
    for (int i = 0; i < 7; ++i) texts[name + "(" + std::to_string(i) + ")"] = captions[i];
    return texts;
}

// Gives fourteen headings, with indices 0 to 13. The last caption starts with a blank, " SF-Wert",
// and the comparison keeps that blank.
Texts columnHeadings() {
    const char* captions[] = {"Nummer",  "Name",    "Selten",  "Max",     "Geschl.",
                              "Gold",    "1.Farbe", "1.Wert",  "2.Farbe", "2.Wert",
                              "3.Farbe", "3.Wert",  "GF-Wert", " SF-Wert"};
    Texts texts;
    for (int i = 0; i < 14; ++i) texts["lblueberschrifft(" + std::to_string(i) + ")"] = captions[i];
    return texts;
}

// Holds the deck builder's texts as they stand right after open() and before any card is added.
// That is why every count and the strength read "0" and the lists are empty.
Texts deckBuilderTexts() {
    Texts texts = {{"", "Deck Generator"},
                   {"Label5", "Name:"},
                   {"txtName", ""},
                   {"Label4", "ID:"},
                   {"txtID", "0"},
                   {"Label6", "Beschreibung"},
                   {"txtBeschreibung", ""},
                   {"Frame1", "Deckdaten"},
                   {"lstDeck", ""},
                   {"Deckstärke"_cp, "Deckstärke:"_cp},
                   {"lblDeckstaerke", "0"},
                   {"cmdDetailInfo", "Deck Detailinfo"},
                   {"Label7", "Verwendung"},
                   {"cboVerwendung", "eig|eig,geg"},
                   {"Label8", "Modus"},
                   {"cboModus", "adv|adv,duell"},
                   {"cmdAnfuehrer", "&Anführer"_cp},
                   {"Command1", "Karte aus Deck entfernen"},
                   {"Frame3", "Kartenliste"},
                   {"Command2", "Karte in aktuelles Deck aufnehmen"},
                   {"lstKartenliste", ""},
                   {"cmdNeu", "&Neu"},
                   {"cmdLaden", "&Laden"},
                   {"cmdSpeichern", "&Speichern"},
                   {"cmdExit", "&Exit"},
                   {"Command3", "&M"}};
    // Adds Label25 to Label31, seven count labels, each showing "0".
    for (int label = 25; label <= 31; ++label) texts["Label" + std::to_string(label)] = "0";
    // The window's start replaces the panel's design text "Label35".
    texts += cardPanel("Mitgefangene\r\nund Freundin\r\nYsmaras.");
    // The builder has both group option arrays, optDeck and optKarten. The detail view has only
    // optKarten.
    texts += groupOptions("optDeck");
    texts += groupOptions("optKarten");
    texts += columnHeadings();
    return texts;
}

// Holds twenty kind labels, Label2(0) to Label2(19), each with a counter lblAnzahlGeschlecht of
// the same index. The counter at index 20 belongs beside "Karten ohne Geschlecht:".
Texts detailViewTexts() {
    const char* kinds[] = {"Held, weiblich",
                           "Held, männlich",
                           "Held, Riffbewohner:",
                           "Drache",
                           "Dämon",
                           "Naturgeist",
                           "Vogel",
                           " Insekt",
                           "Landtier",
                           "Meeresbewohner",
                           "Dunkelwesen",
                           "Riffbewohner",
                           "Mensch, weiblich",
                           "Mensch, männlich",
                           "Pflanze",
                           "Drache, normal",
                           "Styg. Kreatur",
                           "Waldbewohner",
                           "Seedrachen",
                           "Held, Dunkelwesen"};
    Texts texts = {{"", "Deck Detailinfo"},
                   {"Frame3", "Deckliste"},
                   {"lstKartenliste", ""},
                   {"Frame1", "Statistik"},
                   {"Label1", "Karten ohne Geschlecht:"},
                   {"lblAnzahlGeschlecht(20)", "0"},
                   {"cmdExit", "&Exit"}};
    for (int k = 0; k < 20; ++k) {
        // The kinds are written in UTF-8 in this file. They are converted here so they compare
        // equal to the captions the window holds.
        texts["Label2(" + std::to_string(k) + ")"] = utf8ToCp1252(kinds[k]);
        texts["lblAnzahlGeschlecht(" + std::to_string(k) + ")"] = "0";
    }
    // The detail view keeps the panel's design text "Label35", unlike the deck builder.
    texts += cardPanel("Label35");
    texts += groupOptions("optKarten");
    texts += columnHeadings();
    return texts;
}

// The combo box starts at "0" and offers the fourteen items 0 to 13.
Texts moverTexts() {
    return {{"", "Mover"},
            {"Combo1", "0|0,1,2,3,4,5,6,7,8,9,10,11,12,13"},
            {"Command2", "<-"},
            {"Command3", "->"},
            {"Command4", "Speichern"},
            {"Command1", "Schliessen"}};
}

}  // namespace

using DeckWindowTexts = DeckTest;

// Each window is read as it opens, before anything else it does rewrites a text.
TEST_F(DeckWindowTexts, EveryControlOfTheThreeDeckWindowsShowsItsStoredText) {
    // Each window is given its form, the texts it must show and the step that opens it.
    struct Window {
        Form& form;
        Texts texts;
        std::function<void()> open;
    };
    // The order matters. The deck builder must be open first, because the other two windows are
    // opened by its buttons cmdDetailInfo and Command3.
    const Window windows[] = {
        {deck, deckBuilderTexts(), [this] { open(); }},
        {frmDeckDetailInfo::instance(), detailViewTexts(), [this] { click(deck.cmdDetailInfo); }},
        {frmMover::instance(), moverTexts(), [this] { click(deck.Command3); }}};
    for (const Window& window : windows) {
        SCOPED_TRACE(window.form.name());
        window.open();
        ASSERT_TRUE(window.form.isVisible());
        const Texts shown = textsOf(window.form);
        // The first pass finds missing controls and wrong texts. The pass at the end finds
        // controls the table does not list, and only both passes together give an exact match.
        for (const auto& [control, text] : window.texts) {
            const auto found = shown.find(control);
            if (found == shown.end())
                ADD_FAILURE() << "no control " << control;
            else
                EXPECT_EQ(found->second, text) << control;
        }
        for (const auto& [control, text] : shown)
            EXPECT_TRUE(window.texts.count(control)) << "a control more: " << control;
    }
    // None of the three openings may show a message box.
    EXPECT_TRUE(messages.shown().empty());
}
