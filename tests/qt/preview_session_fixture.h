#pragma once

// The preview in the real widgets over the demo game data: the demo
// catalogue (its cards are the adventure's rewards) and the demo adventure.

#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/filesystem.h"
#include "preview/frmInventory.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"
#include "tools/catalogue_file.h"
#include "tools/demo_adventure.h"

namespace previewtest {

constexpr platform::Twips kTwipsPerPixel = 15;

// Texts of the widgets in UTF-8, so that a failure prints them readably.
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace previewtest

// The program folder holds the demo game data as the build writes it: the
// demo catalogue (its cards are the adventure's rewards) and the adventure.
class PreviewSessionTest : public EditorTest {
  protected:
    PreviewSessionTest() {
        std::filesystem::remove(platform::nativePath(folder.path("Spieldaten/Karten/karten.txt")));
        demo::writeDemoGameData(folder.path());
    }

    // Clicks the answer box of the preview that shows this answer (UTF-8).
    void clickAnswer(platform::TextBox& box, const std::string& answer) {
        auto* shown = widget<QPlainTextEdit>(box);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible());
        ASSERT_EQ(previewtest::utf8(shown->toPlainText()), answer);
        userinput::click(shown->viewport());
    }

    // Clicks the spot of the page where the control lies, on whatever widget
    // the page shows there.
    void clickOnThePageAt(const platform::Control& control) {
        QWidget* page = widget(preview.Picture1);
        ASSERT_NE(page, nullptr);
        const QPoint at((control.left() + control.width() / 2) / previewtest::kTwipsPerPixel,
                        (control.top() + control.height() / 2) / previewtest::kTwipsPerPixel);
        QWidget* target = page->childAt(at);
        ASSERT_NE(target, nullptr) << "nothing on the page at that spot";
        EXPECT_EQ(target, widget(control)) << "another widget covers the spot";
        userinput::click(target, target->mapFrom(page, at));
    }

    std::string heading() {
        return previewtest::utf8(widget<QLabel>(preview.lblUeberschrift)->text());
    }

    // Opens the editor, loads the demo adventure and starts the preview with a
    // click on "&Vorschau anzeigen/updaten".
    void startTheDemo() {
        ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
        loadThroughTheDialog(folder.path("Spieldaten/Abenteuer/" + demo::demoAdventure().fileName));
        userinput::click(widget(editor.cmdVorschau));
        ASSERT_TRUE(preview.isLoaded());
        ASSERT_NE(frontEnd->windowOf(preview), nullptr);
    }

    std::vector<std::string> rowsOf(const platform::ListBox& list) {
        std::vector<std::string> rows;
        auto* view = widget<QListView>(list);
        if (view == nullptr) return rows;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            rows.push_back(previewtest::utf8(view->model()->index(row, 0).data().toString()));
        return rows;
    }

    frmVorschau& preview = frmVorschau::instance();
    frmStati& stati = frmStati::instance();
    frmInventory& inventory = frmInventory::instance();
};
