#pragma once

// The editor with its new-section dialog.

#include "adventure/frmNeuerAbschnitt.h"
#include "editor_fixture.h"

class NewSectionTest : public EditorTest {
  protected:
    void SetUp() override { open(); }

    // The editor's button, as the user presses it.
    void openDialog() { harness::click(editor.cmdNeuerAbschnitt); }
    // Fills the dialog as the user would and presses "&OK".
    void confirm(const std::string& number, const std::string& heading = {},
                 const std::string& comment = {}, const std::string& story = {}) {
        harness::type(dialog.txtNummer, number);
        harness::type(dialog.cboUeberschrift, heading);
        harness::type(dialog.txtKommentar, comment);
        harness::type(dialog.txtStory, story);
        harness::click(dialog.cmdOK);
    }
    std::vector<std::string> rows(const ListControl& list) {
        std::vector<std::string> texts;
        for (int row = 0; row < list.listCount(); ++row) texts.push_back(list.list(row));
        return texts;
    }

    frmNeuerAbschnitt& dialog = frmNeuerAbschnitt::instance();
};
