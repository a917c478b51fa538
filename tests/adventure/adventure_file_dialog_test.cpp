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
    EXPECT_EQ(fileDialog.requests()[0].fileName, folder.path() + "/Spieldaten/Abenteuer/*.adv");
    EXPECT_TRUE(editor.CommonDialog1.cancelError());
}

TEST_F(AdventureFileDialog, CancelAndError438EndQuietlyOtherErrorsShowTheirDescription) {
    const struct {
        int error;  // 0: the user cancels
        const char* shown;
    } cases[] = {{0, nullptr},
                 {err::ObjectDoesNotSupport, nullptr},
                 {err::PathNotFound, "Pfad nicht gefunden"}};
    for (const auto& c : cases) {
        for (const bool saving : {true, false}) {
            SCOPED_TRACE(std::to_string(c.error) + (saving ? " saving" : " loading"));
            FailingFileDialog failing(c.error);
            if (c.error)
                Application::get().setFileDialogHost(&failing);
            else
                fileDialog.cancel();
            if (saving)
                editor.cmdSpeichern_Click();
            else
                editor.cmdLaden_Click();
            Application::get().setFileDialogHost(&fileDialog);

            if (c.shown)
                EXPECT_EQ(messages.onlyPrompt(), c.shown);
            else
                EXPECT_TRUE(messages.shown().empty());
            messages.clear();
            EXPECT_EQ(editorState(), before);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(nativePath(folder.path())));
}
