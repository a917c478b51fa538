// The preview in the real widgets: the demo adventure is loaded in the editor
// and played by mouse, through a chain of two script sections, with the status
// window and the inventory open, until "&Vorschau schliessen" closes them all.
#include <QPushButton>

#include "platform/encoding.h"
#include "preview_session_fixture.h"

using previewtest::utf8;

TEST_F(PreviewSessionTest, PlayTheDemoThroughAScriptChainAndCloseEverything) {
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    loadThroughTheDialog(folder.path("Spieldaten/Abenteuer/" + demo::demoAdventure().fileName));
    ASSERT_EQ(rowCount(), static_cast<int>(demo::demoAdventure().sections.size()));
    ASSERT_TRUE(rowText(0).startsWith("1000"));

    // Start: the preview shows the first section and has run its definitions.
    userinput::click(widget(editor.cmdVorschau));
    ASSERT_TRUE(preview.isLoaded());
    QWidget* previewWindow = frontEnd->windowOf(preview);
    ASSERT_NE(previewWindow, nullptr);
    EXPECT_TRUE(previewWindow->isVisible());
    EXPECT_EQ(utf8(previewWindow->windowTitle()), "Abenteuer Vorschau. Die Quelle von Düsterwald");
    EXPECT_EQ(heading(), "Am Rand des Düsterwalds");
    ASSERT_NE(frontEnd->windowOf(stati), nullptr);
    EXPECT_TRUE(frontEnd->windowOf(stati)->isVisible());
    EXPECT_EQ(rowsOf(stati.lstStatis),
              std::vector<std::string>({"schluessel; false", "fackel; false", "tor; false",
                                        "laterne_inv; false", "irrlichter_gemieden; false"}));

    // The village gives the lantern, back at the edge of the forest the
    // definitions keep it; the mill gives the key; at the clearing the detour
    // leads into the script sections.
    ASSERT_NO_FATAL_FAILURE(clickAnswer(preview.txtAuswahlC, "Im Dorf nach dem Weg fragen."));
    EXPECT_EQ(heading(), "Im Dorf Quellbrunn");
    ASSERT_NO_FATAL_FAILURE(clickAnswer(preview.txtAuswahlA, "Zurück zum Waldrand."));
    EXPECT_EQ(heading(), "Am Rand des Düsterwalds");
    ASSERT_NO_FATAL_FAILURE(clickAnswer(preview.txtAuswahlB, "Zur alten Mühle am Bach gehen."));
    EXPECT_EQ(heading(), "Die alte Mühle");
    ASSERT_NO_FATAL_FAILURE(clickAnswer(preview.txtAuswahlB, "Dem Bach flussaufwärts folgen."));
    EXPECT_EQ(heading(), "Die Lichtung der Irrlichter");

    // The detour is a script section: it notes the detour and leads on through
    // its Weiter link to the gate, whose first condition (lantern and detour)
    // holds and jumps to the section behind the runes.
    ASSERT_NO_FATAL_FAILURE(
        clickAnswer(preview.txtAuswahlB, "Den Lichtern ausweichen und weitergehen."));
    EXPECT_EQ(heading(), "Im Licht der Laterne");
    EXPECT_TRUE(widget<QPlainTextEdit>(preview.txtAbschnitt)
                    ->toPlainText()
                    .startsWith("Im ruhigen Licht der Laterne leuchten Runen"));
    EXPECT_EQ(utf8(widget<QPlainTextEdit>(preview.txtAuswahlA)->toPlainText()),
              "Die Treppe hinabsteigen.");
    EXPECT_TRUE(rowText(editor.lstKnoten.listIndex()).startsWith("1015"));
    // Only answers enter the history; the Weiter link and the script's jump do not.
    EXPECT_EQ(rowsOf(preview.lstAbschnitte),
              std::vector<std::string>({"1000", "1003", "1000", "1002", "1004", "1014"}));
    EXPECT_EQ(rowsOf(stati.lstStatis),
              std::vector<std::string>({"schluessel; true", "fackel; false", "tor; false",
                                        "laterne_inv; true", "irrlichter_gemieden; true",
                                        "heilkraut_inv; true", "umweg; true"}));

    // The backpack on the page's background opens the inventory with the
    // items: the entries with "_inv" that are true, without their value.
    ASSERT_NO_FATAL_FAILURE(clickOnThePageAt(preview.picRucksack));
    ASSERT_TRUE(inventory.isLoaded());
    ASSERT_NE(frontEnd->windowOf(inventory), nullptr);
    EXPECT_TRUE(frontEnd->windowOf(inventory)->isVisible());
    const Qt::WindowFlags inventoryFlags = frontEnd->windowOf(inventory)->windowFlags();
    EXPECT_TRUE(inventoryFlags & Qt::FramelessWindowHint) << "the inventory has no border";
    EXPECT_FALSE(inventoryFlags & Qt::WindowTitleHint) << "and no title bar";
    EXPECT_EQ(rowsOf(inventory.lstAusruestung),
              std::vector<std::string>({"laterne_inv; ", "heilkraut_inv; "}));

    // "&Vorschau schliessen" closes the preview, the status window and the inventory.
    auto* close = widget<QPushButton>(preview.cmdExit);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(utf8(close->text().replace('\n', ' ')), "&Vorschau schliessen")
        << "the caption may wrap onto two lines";
    userinput::click(close);
    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(preview.bolGeladen);
    EXPECT_FALSE(stati.isLoaded());
    EXPECT_FALSE(inventory.isLoaded());
    EXPECT_EQ(frontEnd->windowOf(preview), nullptr);
    EXPECT_EQ(frontEnd->windowOf(stati), nullptr);
    EXPECT_EQ(frontEnd->windowOf(inventory), nullptr);
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_TRUE(frontEnd->windowOf(editor)->isVisible());

    for (const std::string& prompt : messages.prompts())
        ADD_FAILURE() << "unexpected message: " << platform::cp1252ToUtf8(prompt);
}
