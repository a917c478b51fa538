#pragma once

// The adventure editor in the real widgets, opened from the main window's menu
// in a temporary program folder with a small card catalogue; file dialogs are
// scripted.

#include <QString>
#include <cstdint>
#include <string>

#include "adventure/frmAbenteuerbuilder.h"
#include "front_end_fixture.h"
#include "shell/frmMain.h"
#include "support/temp_program_folder.h"

class QComboBox;
class QTabBar;

class EditorTest : public FrontEndTest {
  protected:
    EditorTest();

    // "&Werkzeuge" > "&Abenteuer Generator", clicked in the main window's menu bar.
    void openEditorFromTheMenu();

    void clickRow(int row);
    QString rowText(int row);
    int rowCount();
    void loadThroughTheDialog(const std::string& path);
    const typAbschnitt& record(int32_t number);
    QString caption() const;
    // Clicks the tab of the page captioned so on the editor's tab control.
    void clickPage(const QString& caption);

    harness::TempProgramFolder folder;
    harness::ScriptedFileDialog fileDialog;
    frmMain& main = frmMain::instance();
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
};

// Opens the combo box's drop-down with a click on its arrow and clicks the
// row with that text in the list that drops down.
void pickFromDropDown(QComboBox* combo, const QString& text);
