/*
 * Tests opening the preview from the editor. The preview comes up in front of the status window on
 * the editor's current section, and its history holds that section's number. Each test drives the
 * shared fixture through start(), show() and clicks, then checks captions, texts, history and
 * loaded state. Starting again resets the history but keeps the status window's rows, Leeren
 * empties the history, and the editor's show() reaches the preview only while it is loaded.
 */
#include "preview_fixture.h"

using namespace harness;

using PreviewStart = PreviewTest;

TEST_F(PreviewStart, OpensInFrontOfTheStatusWindowWithTheCurrentSection) {
    type(editor.txtAbenteuerName, "Die Burg");
    EXPECT_FALSE(preview.isLoaded());
    start();

    EXPECT_TRUE(preview.bolGeladen);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(stati.isVisible());
    // The preview, not the status window opened along with it, must end up as the active form.
    EXPECT_EQ(Application::get().activeForm(), &preview);
    EXPECT_EQ(preview.caption(), "Abenteuer Vorschau. Die Burg");
    EXPECT_EQ(history(), (std::vector<std::string>{"1001"}));
    EXPECT_EQ(shownSection(), 1001);

    EXPECT_EQ(preview.lblUeberschrift.caption(), "Am Tor");
    EXPECT_EQ(preview.txtAbschnitt.text(), "Vor dir\r\nein Tor.");
    EXPECT_EQ(preview.txtAuswahlA.text(), "Hinein");
    EXPECT_EQ(preview.txtAuswahlB.text(), "Umkehren");
    EXPECT_EQ(preview.txtAuswahlC.text(), "Warten");
    EXPECT_EQ(preview.txtAuswahlD.text(), "Klopfen");
    // The start is expected to let pending events run exactly once.
    EXPECT_EQ(events.calls(), 1);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewStart, PressedAgainRestartsTheHistoryAndKeepsTheStatusVariables) {
    start();
    click(preview.txtAuswahlA);
    // A row added by hand stands for a status variable set during play, and the second start must
    // keep it.
    stati.lstStatis.addItem("gold; true");
    type(editor.txtAbenteuerName, "Neu");

    start();
    EXPECT_EQ(preview.caption(), "Abenteuer Vorschau. Neu");
    // The history restarts at the section that is current when start() is called, which is 1002
    // after answer A, not the first start's 1001.
    EXPECT_EQ(history(), (std::vector<std::string>{"1002"}));
    ASSERT_EQ(stati.lstStatis.listCount(), 1);
    EXPECT_EQ(stati.lstStatis.list(0), "gold; true");
}

TEST_F(PreviewStart, LeerenEmptiesTheHistoryUntilTheNextStart) {
    start();
    click(preview.txtAuswahlA);
    // Command1 is the button captioned Leeren.
    click(preview.Command1);
    EXPECT_TRUE(history().empty());
    start();
    EXPECT_EQ(history(), (std::vector<std::string>{"1002"}));
}

TEST_F(PreviewStart, WithoutASelectedSectionTheHistoryStaysEmpty) {
    // A list index of -1 leaves no section selected. The preview still opens, keeps its design
    // heading and shows no message.
    editor.lstKnoten.setListIndex(-1);
    start();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(preview.lblUeberschrift.caption(), "Überschrifft"_cp);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewStart, TheEditorWritesIntoThePreviewOnlyWhileItIsOpen) {
    show(1002);
    // A show() before any start must not load the preview.
    EXPECT_FALSE(preview.isLoaded());

    start();
    show(1004);
    EXPECT_EQ(preview.lblUeberschrift.caption(), "Halle");
    EXPECT_EQ(history(), (std::vector<std::string>{"1002"})) << "the editor adds no history";

    // cmdExit closes the preview. A later show() must then load neither the preview nor the status
    // window, and bolGeladen must be cleared.
    click(preview.cmdExit);
    show(1005);
    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(stati.isLoaded());
    EXPECT_FALSE(preview.bolGeladen);
}
