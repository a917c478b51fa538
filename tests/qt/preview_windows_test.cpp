// The preview's windows among each other in the real widgets: which window is
// active and in front, where the keyboard focus is, what Enter does, and what
// the inventory's list shows when it opens.
#include <QApplication>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include "preview_session_fixture.h"

using platform::Application;

class PreviewWindowsTest : public PreviewSessionTest {
  protected:
    QMdiSubWindow* subWindowOf(const platform::Form& form) const {
        return qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(form));
    }

    // The model's active window is the one in front in the frame, and the
    // keyboard is where the model has the focus.
    void expectInFront(const platform::Form& form) const {
        EXPECT_EQ(Application::get().activeForm(), &form) << form.name();
        QMdiArea* area = frontEnd->mdiArea();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->activeSubWindow(), subWindowOf(form)) << form.name();
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), subWindowOf(form))
            << form.name();
        expectKeyboardWithTheModel();
    }

    void expectKeyboardWithTheModel() const {
        platform::Control* focused = Application::get().focusedControl();
        ASSERT_NE(focused, nullptr);
        QWidget* keyboard = QApplication::focusWidget();
        ASSERT_NE(keyboard, nullptr);
        QWidget* expected = frontEnd->widgetOf(*focused);
        EXPECT_TRUE(keyboard == expected || (expected && expected->isAncestorOf(keyboard)))
            << "the model's focus is on " << focused->name() << ", the keyboard on "
            << keyboard->metaObject()->className();
    }
};

TEST_F(PreviewWindowsTest, EnterAfterTheStartShowsTheStatusWindow) {
    ASSERT_NO_FATAL_FAILURE(startTheDemo());
    userinput::click(frontEnd->widgetOf(stati.cmdClose));
    ASSERT_FALSE(stati.isVisible());
    userinput::settle();
    ASSERT_TRUE(userinput::waitUntilActive(frontEnd->windowOf(preview)));
    const std::string story = preview.txtAbschnitt.text();

    userinput::pressKey(Qt::Key_Return);
    EXPECT_TRUE(stati.isVisible());
    EXPECT_TRUE(frontEnd->windowOf(stati)->isVisible());
    EXPECT_EQ(preview.txtAbschnitt.text(), story) << "Enter typed into the story";
    expectInFront(stati);
}

TEST_F(PreviewWindowsTest, OnTopKeepsTheStatusWindowInFrontAndTheKeyboardWithIt) {
    ASSERT_NO_FATAL_FAILURE(startTheDemo());
    userinput::click(frontEnd->widgetOf(stati.chkTop));
    ASSERT_EQ(stati.chkTop.value(), 1);

    // A click into the preview: the status window takes the activation back.
    userinput::click(widget<QPlainTextEdit>(preview.txtAbschnitt)->viewport());
    expectInFront(stati);

    // A picker in the editor moves the focus by code into the background
    // field; the status window takes the activation back from there too, and
    // the keyboard goes where the model's focus goes.
    fileDialog.choose(folder.path("Bilder/wald.jpg"));
    userinput::click(widget(editor.cmdHintergrundAuswaehlen));
    EXPECT_EQ(editor.txtHintergrund.text(), "wald.jpg");
    expectInFront(stati);
}

TEST_F(PreviewWindowsTest, TheInventoryOpensWithoutASelectionAndGivesTheActivationBack) {
    ASSERT_NO_FATAL_FAILURE(startTheDemo());
    for (const char* entry : {"laterne_inv; true", "kraut_inv; true", "seil_inv; true"})
        stati.lstStatis.addItem(entry);
    userinput::click(widget<QPlainTextEdit>(preview.txtAbschnitt)->viewport());
    ASSERT_NO_FATAL_FAILURE(clickOnThePageAt(preview.picRucksack));
    ASSERT_TRUE(inventory.isVisible());
    ASSERT_EQ(rowsOf(inventory.lstAusruestung).size(), 3u);

    // No row is picked by the list taking the focus; "down" picks the first.
    EXPECT_EQ(inventory.lstAusruestung.listIndex(), -1);
    EXPECT_FALSE(widget<QListView>(inventory.lstAusruestung)->selectionModel()->hasSelection());
    QWidget* page = frontEnd->windowOf(inventory);
    const auto clickArea = [&](const platform::Image& area) {
        userinput::click(widget(area), widget(area)->rect().center());
    };
    clickArea(inventory.Image2);
    EXPECT_EQ(inventory.lstAusruestung.listIndex(), 0);
    ASSERT_NE(page, nullptr);

    // Closing it brings back the window the user came from.
    clickArea(inventory.Image3);
    userinput::settle();
    EXPECT_FALSE(inventory.isLoaded());
    expectInFront(preview);
}
