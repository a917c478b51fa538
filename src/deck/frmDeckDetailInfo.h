#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "deck/card_panel.h"
#include "deck/kind_statistic.h"
#include "platform/forms/application.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The deck detail view: the cards of the deck builder's deck as a card list
// with the catalogue's columns, group filter and column sort, the card panel
// and the number of cards of each kind. It reads the deck list and the
// catalogue when it loads and never changes the deck.
class frmDeckDetailInfo : public platform::GlobalForm<frmDeckDetailInfo> {
  public:
    frmDeckDetailInfo();

    // The catalogue lines of the cards that stood in the deck list when the
    // view loaded, one per catalogue line, in catalogue order until a column
    // sort reorders them. Holds one empty line when no card qualified.
    std::vector<std::string> arrDeckKarten{""};

    // --- event handlers ---
    void Form_Load() override;
    void optKarten_Click(int Index);
    void lblueberschrifft_Click(int Index);
    void lstKartenliste_Click();
    void cmdExit_Click();

    // --- controls ---
    platform::Frame Frame3{*this, "Frame3"};
    platform::ControlArray<platform::Label> lblueberschrifft{*this, "lblueberschrifft"};
    platform::ListBox lstKartenliste{*this, "lstKartenliste"};
    platform::ControlArray<platform::OptionButton> optKarten{*this, "optKarten"};

    // the card panel
    CardPanel cardPanel{*this};

    // the statistic: element k - 1 counts kind k (1 to 20), element 20 kind 0
    platform::Frame Frame1{*this, "Frame1"};
    platform::Label Label1{*this, "Label1"};
    platform::ControlArray<platform::Label> Label2{*this, "Label2"};
    platform::ControlArray<platform::Label> lblAnzahlGeschlecht{*this, "lblAnzahlGeschlecht"};

    platform::CommandButton cmdExit{*this, "cmdExit"};

  private:
    // --- design ---
    void designDeckFrame();
    void designStatisticFrame();

    // Reads the catalogue's lines of the deck list's cards into arrDeckKarten
    // and lists the deck.
    void subLeseDeckKarten();
    // Whether the card id that begins the text is the id of a deck list row
    // that subLeseDeckKarten found.
    bool fctKarteImDeck(std::string_view strID) const;
    // Lists the deck list's rows of one card group with their stored lines'
    // columns: in the deck list's order, or once a column sort has run, in the
    // order of the sorted lines with each card's copies together.
    void subFuelleDetailliste(int intFilter);
    // The card ids that the rows of the deck builder's deck list begin with,
    // once for each run of equal ids (the copies of a card stand together in
    // the list), and the run of each row: views into the rows, read while
    // they stay as they are. No rows while the deck builder is not loaded.
    struct IdRuns {
        std::vector<std::string_view> ids;
        std::vector<std::size_t> runOfRow;
    };
    static IdRuns deckListIds();
    // subFuelleDetailliste for the ids read already, with the index of the
    // stored line of each run's id (-1 for none) and the rows made of stored
    // lines so far (the others are made here).
    void listDeckRows(int intFilter, const IdRuns& runs, const std::vector<int>& runLines,
                      std::vector<std::optional<std::string>>& rowOfLine);
    // Sorts arrDeckKarten by a card-line field and lists it for the checked group.
    void subSortiereDeckKarten(int intFeld);
    // The count of each kind among the stored lines.
    void subZeigeStatistik();

    // The card ids that the deck list's rows begin with, as read when the view
    // loaded, with the index of each one's first stored line in the order of
    // reading (-1 for none). Looked up by any text without a copy of it.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>{}(id);
        }
    };
    using DeckIds = std::unordered_map<std::string, int, IdHash, std::equal_to<>>;
    DeckIds deckIds_;
    // The kinds of the stored lines, counted when they were read.
    KindCounts kindCounts_{};
    // Whether a column sort has ordered the list since the view loaded.
    bool bolSortiert_ = false;
};
