/*
 * Tests the editor's file dialog against a one-section adventure named "Held", taken as the
 * baseline in SetUp. For every outcome in kDialogOutcomes, both saving and loading must leave the
 * editor's state unchanged and put no file into the program folder.
 */
#include <filesystem>

#include "adventure_file_fixture.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"

using namespace harness;

class AdventureFileDialog : public AdventureFileTest {
  protected:
    void SetUp() override {
        editor.txtAbenteuerName.setText("Held");
        editor.arrAbschnitte = std::vector<typAbschnitt>(1);
        before = editorState();
    }
    std::vector<std::string> before;
};

TEST_F(AdventureFileDialog, OpensOnTheAdventureFolderForLoading) {
    fileDialog.cancel();
    editor.cmdLaden_Click();
    ASSERT_EQ(fileDialog.requests().size(), 1u);
    EXPECT_EQ(fileDialog.requests()[0].mode, FileDialogMode::Open);
    EXPECT_EQ(fileDialog.requests()[0].filter, "*.adv");
    // The starting file name is the adventure folder below the program folder, joined with the
    // filter.
    EXPECT_EQ(fileDialog.requests()[0].fileName, folder.path() + "/Spieldaten/Abenteuer/*.adv");
    EXPECT_TRUE(editor.CommonDialog1.cancelError());
}

TEST_F(AdventureFileDialog, CancelAndError438EndQuietlyOtherErrorsShowTheirDescription) {
    for (const DialogOutcome& outcome : kDialogOutcomes) {
        runWithDialogOutcome(outcome, [&] { editor.cmdSpeichern_Click(); });
        EXPECT_EQ(editorState(), before);
        runWithDialogOutcome(outcome, [&] { editor.cmdLaden_Click(); });
        EXPECT_EQ(editorState(), before);
    }
    EXPECT_TRUE(std::filesystem::is_empty(nativePath(folder.path())));
}
