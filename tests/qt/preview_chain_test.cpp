// A long chain of script sections in the real windows: the windows hold back
// their painting while the chain runs, yet the user's input runs at every
// jump, and the windows show where the chain ended once it is over.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <functional>
#include <string>

#include "editor_fixture.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"
#include "shell/modMain.h"

namespace {

constexpr int kFirst = 1000;

// Script sections kFirst.. that each lead to the next along their Weiter
// link; the last one's link is "Ende".
std::string chainFile(int sections) {
    std::string file;
    for (const char* line : {"Kette", "", "Sperre"}) file += fctZeileUmwandeln(line) + "\r\n";
    for (int i = 0; i < sections; ++i) {
        const std::string number = std::to_string(kFirst + i);
        const std::string next = i + 1 < sections ? std::to_string(kFirst + i + 1) : "Ende";
        std::string line = number + "\tschritt = true\t1\t\t0\t0\t0\t0\t" + next;
        for (int column = 9; column < 30; ++column)
            line += column == 16 ? "\tGang " + number : column >= 27 ? "\t0" : "\t";
        file += fctZeileUmwandeln(line) + "\r\n";
    }
    return file;
}

// Runs the action the n-th time pending messages run from now on.
void atPendingMessagesRun(int n, std::function<void()> action) {
    QTimer::singleShot(0, [n, action = std::move(action)]() mutable {
        if (n <= 1)
            action();
        else
            atPendingMessagesRun(n - 1, std::move(action));
    });
}

}  // namespace

class PreviewChainTest : public EditorTest {
  protected:
    void openChain(int sections) {
        folder.write("Spieldaten/Abenteuer/kette.adv", chainFile(sections));
        ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
        loadThroughTheDialog(folder.path("Spieldaten/Abenteuer/kette.adv"));
        ASSERT_EQ(editor.lstKnoten.listCount(), sections);
    }

    frmVorschau& preview = frmVorschau::instance();
};

TEST_F(PreviewChainTest, TheCloseBoxEndsARunningChainAtItsNextJump) {
    ASSERT_NO_FATAL_FAILURE(openChain(1500));
    bool closed = false;
    atPendingMessagesRun(300, [&] {
        ASSERT_TRUE(preview.bolGeladen) << "the chain ended before the close";
        frontEnd->windowOf(preview)->close();
        closed = true;
    });
    userinput::click(widget(editor.cmdVorschau));

    EXPECT_TRUE(closed);
    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(frmStati::instance().isLoaded());
    const int stoppedAt = editor.lstKnoten.listIndex();
    EXPECT_GT(stoppedAt, 10) << "the chain ran until the close";
    EXPECT_LT(stoppedAt, 999) << "and ended there, before its bound";
    EXPECT_TRUE(messages.prompts().empty()) << "no message about the bound";
}

TEST_F(PreviewChainTest, TheWindowsShowTheChainsLastSectionOnceItIsOver) {
    ASSERT_NO_FATAL_FAILURE(openChain(400));
    userinput::click(widget(editor.cmdVorschau));
    userinput::settle();

    ASSERT_TRUE(preview.isLoaded());
    EXPECT_EQ(editor.lstKnoten.listIndex(), 399);
    auto* heading = widget<QLabel>(preview.lblUeberschrift);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text().toStdString(), "Gang 1399");
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(window->updatesEnabled())
            << window->metaObject()->className() << " paints again after the chain";
    // What waited while the windows did not paint: the list scrolled to the
    // section, the images shown as the section's links say.
    auto* list = widget<QListView>(editor.lstKnoten);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(
        list->viewport()->rect().contains(list->visualRect(list->model()->index(399, 0)).center()))
        << "the section's row is in sight";
    for (const platform::Image* image : {&preview.imgWeiter, &preview.imgBeenden}) {
        QWidget* shown = widget(*image);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->isVisibleTo(shown->parentWidget()), image->visible()) << image->name();
    }
    EXPECT_TRUE(messages.prompts().empty());
}
