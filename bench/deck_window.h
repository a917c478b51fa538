#pragma once

// The deck builder in the real window for one benchmark: the program started
// on the catalogue of 32,767 cards (deck_inputs.h), the deck builder opened
// through the menu entry "&Deck Generator", optionally with a deck loaded
// through "&Laden".

#include <QListView>
#include <string>

#include "deck/frmDeckbuilder.h"
#include "real_program.h"

namespace bench {

class DeckWindow {
  public:
    DeckWindow();
    // With the deck of that file loaded.
    explicit DeckWindow(const std::string& deckFile);

    // "&Deck Generator" in the menu "&Werkzeuge", until the deck builder has painted.
    void openFromMenu();
    // Closes the deck builder.
    void close();

    QWidget* widget(const platform::Control& control) const { return program.widget(control); }
    QWidget* window() const { return program.frontEnd().windowOf(builder()); }
    static frmDeckbuilder& builder() { return frmDeckbuilder::instance(); }
    QListView* catalogueList() const { return program.widget<QListView>(builder().lstKartenliste); }

    // A click on the control's widget, until painted.
    void click(const platform::Control& control) const;
    // Selects a row as the user's click on it does.
    static void select(platform::ListBox& list, int row);
    // The first row of a list that shows the card id, -1 when none does.
    static int rowOfCard(const platform::ListBox& list, const std::string& id);

  private:
    struct ProgramFolder {
        ProgramFolder();
    } folder_;

  public:
    RealProgram program;
};

}  // namespace bench
