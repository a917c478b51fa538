#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/card_panel.h"
#include "deck/catalogue_lines.h"
#include "platform/forms/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The deck builder: the card catalogue as a list with group filter and column
// sort, the card panel, and the deck with its commands.
class frmDeckbuilder : public platform::GlobalForm<frmDeckbuilder> {
  public:
    frmDeckbuilder();

    // Every card line of the catalogue, read when the window loads, each with
    // its type and list row decoded beside it; the column sort reorders it.
    // Holds one empty line when the catalogue has none.
    CatalogueLines arrKarten{""};
    // The deck's entries (deck/deck_entries.h); the empty deck is one empty entry.
    std::vector<std::string> arrDeck{""};
    // Decks of mode "duell" are saved only while it is set; nothing sets it.
    bool bolTeammitglied = false;

    // --- the catalogue ---
    // The index of the first card line whose card id equals the id, or -1.
    int fctFindeKarte(const std::string& strID) const;
    // Rebuilds the catalogue list for one card group, in the order of arrKarten.
    // Lines that cannot be decoded into a row are left out.
    void subFuelleKartenliste(int intFilter);
    // Sorts arrKarten by a card-line field and rebuilds the list for the
    // selected group, with the wait cursor meanwhile.
    void subSortiereKartenliste(int intFeld);

    // --- the deck ---
    // Rebuilds the deck list for the group whose option is on (intFilter only
    // when none is), the counts beside the options and the strength.
    void subFuelleDeckliste(int intFilter);
    // The strength of the deck: 24 to 300, 0 for the empty deck.
    int16_t fctDeckstaerke() const;
    // The card type and the maximum number of copies of the card whose id
    // begins the text, from its first catalogue line, or from the first line of
    // the catalogue when none has the id; nothing when the field is no 16-bit
    // number.
    std::optional<int16_t> fctReturnArrayKategorie(std::string_view strNummer) const;
    std::optional<int16_t> fctReturnArrayMaxAnzahl(std::string_view strNummer) const;
    // The name of the card (field 4 of its first catalogue line), "" when no line has the id.
    std::string fctKartenName(std::string_view strID) const;
    // The number of deck entries of the card, as decimal text.
    std::string fctAnzahlImDeck(std::string_view strID) const;

    // --- event handlers ---
    void Form_Load() override;
    void optKarten_Click(int Index);
    void lblueberschrifft_Click(int Index);
    void lstKartenliste_Click();
    void lstDeck_Click();
    void cmdExit_Click();
    void optDeck_Click(int Index);
    void Command2_Click();  // "Karte in aktuelles Deck aufnehmen"
    void lstKartenliste_DblClick();
    void Command1_Click();  // "Karte aus Deck entfernen"
    void lstDeck_DblClick();
    void cmdAnfuehrer_Click();
    void cmdNeu_Click();
    void cmdSpeichern_Click();
    void cmdLaden_Click();
    void cmdDetailInfo_Click();
    void Command3_Click();  // "&M": the heading tool

    // --- controls, in focus order ---
    platform::Label Label5{*this, "Label5"};
    platform::TextBox txtName{*this, "txtName"};
    platform::Label Label4{*this, "Label4"};
    platform::TextBox txtID{*this, "txtID"};
    platform::Label Label6{*this, "Label6"};
    platform::TextBox txtBeschreibung{*this, "txtBeschreibung"};

    // the card panel
    CardPanel cardPanel{*this};

    // the deck
    platform::Frame Frame1{*this, "Frame1"};
    platform::ControlArray<platform::OptionButton> optDeck{*this, "optDeck"};
    platform::Label Label25{*this, "Label25"};
    platform::Label Label26{*this, "Label26"};
    platform::Label Label27{*this, "Label27"};
    platform::Label Label28{*this, "Label28"};
    platform::Label Label29{*this, "Label29"};
    platform::Label Label30{*this, "Label30"};
    platform::Label Label31{*this, "Label31"};
    platform::ListBox lstDeck{*this, "lstDeck"};
    platform::Label Deckstaerke{*this, "Deckst\xE4rke"};  // "Deckstärke"
    platform::Label lblDeckstaerke{*this, "lblDeckstaerke"};
    platform::Label Label7{*this, "Label7"};
    platform::ComboBox cboVerwendung{*this, "cboVerwendung"};
    platform::Label Label8{*this, "Label8"};
    platform::ComboBox cboModus{*this, "cboModus"};
    platform::CommandButton cmdAnfuehrer{*this, "cmdAnfuehrer"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::CommandButton cmdDetailInfo{*this, "cmdDetailInfo"};

    // the catalogue list
    platform::Frame Frame3{*this, "Frame3"};
    platform::ControlArray<platform::OptionButton> optKarten{*this, "optKarten"};
    platform::CommandButton Command2{*this, "Command2"};
    platform::ControlArray<platform::Label> lblueberschrifft{*this, "lblueberschrifft"};
    platform::ListBox lstKartenliste{*this, "lstKartenliste"};

    platform::CommandButton cmdNeu{*this, "cmdNeu"};
    platform::CommandButton cmdLaden{*this, "cmdLaden"};
    platform::CommandButton cmdSpeichern{*this, "cmdSpeichern"};
    platform::CommandButton cmdExit{*this, "cmdExit"};
    platform::CommonDialog CommonDialog2{*this, "CommonDialog2"};
    // Below the client area: reached by its access key or the focus order.
    platform::CommandButton Command3{*this, "Command3"};

  private:
    // --- design ---
    void designHeaderFields();
    void designDeckFrame();
    void designCatalogueFrame();
    void designBottomButtons();
    void setFocusOrder();
    void wireHandlers();

    // Reads the catalogue into arrKarten and lists every card.
    void subLeseKartenliste();
    // Shows the card of the list's selected row in the panel (a card the
    // catalogue lacks with its id alone); nothing without a selected row.
    void showSelectedCard(const platform::ListBox& list);
    // The first catalogue line of the card; the catalogue's first line when none has the id.
    const std::string& cardLineOrFirst(std::string_view id) const;

    void subEntferneDeckEintrag(int intIndex);
    // Reads the deck file that CommonDialog2 names into the header fields and
    // the deck. A file that is no deck, or cannot be read, changes nothing.
    void subLadeDeck();
};
