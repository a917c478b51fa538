// The preview's windows among each other in the real widgets: which window is
// active and in front, where the keyboard focus is, what Enter does, and what
// the inventory's list shows when it opens.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include "adventure/frmNeuerAbschnitt.h"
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

    // A click into the preview or into the editor: the status window takes the
    // activation back, and the focus stays on the box the user ticked.
    userinput::click(widget<QPlainTextEdit>(preview.txtAbschnitt)->viewport());
    expectInFront(stati);
    EXPECT_TRUE(stati.chkTop.hasFocus());
    userinput::click(widget(editor.txtUeberschrift));
    expectInFront(stati);
    EXPECT_TRUE(stati.chkTop.hasFocus());

    // Starting the preview again moves the focus to the preview; the status
    // window takes it back.
    userinput::click(widget(editor.cmdVorschau));
    EXPECT_EQ(rowsOf(preview.lstAbschnitte), std::vector<std::string>{"1000"});
    expectInFront(stati);
    EXPECT_TRUE(stati.chkTop.hasFocus());
}

// Each "..." of the editor while the status window is kept "On top": the focus
// never reaches the field, and the name still reaches the section.
TEST_F(PreviewWindowsTest, EveryPickerStoresItsNameWhileTheStatusWindowIsOnTop) {
    using Editor = frmAbenteuerbuilder;
    const struct {
        platform::CommandButton Editor::*button;
        platform::TextBox Editor::*field;
        std::string typAbschnitt::*stored;
        const char* page;  // the tab page the button lies on, or none
    } pickers[] = {
        {&Editor::cmdSpielerdeck, &Editor::txtSpielerdeck, &typAbschnitt::Spielerdeck,
         "Kampfdaten"},
        {&Editor::cmdGegnerdeck, &Editor::txtGegnerdeck, &typAbschnitt::Gegnerdeck, "Kampfdaten"},
        {&Editor::cmdHintergrundAuswaehlen, &Editor::txtHintergrund, &typAbschnitt::Hintergrund,
         nullptr},
        {&Editor::cmdBildAuswaehlen, &Editor::txtBild, &typAbschnitt::Bild, nullptr},
        {&Editor::cmdSpielerdeckwaehlen, &Editor::txtSpielerdeck, &typAbschnitt::Spielerdeck,
         nullptr},
        {&Editor::cmdGegnerdeckwaehlen, &Editor::txtGegnerdeck, &typAbschnitt::Gegnerdeck, nullptr},
    };
    ASSERT_NO_FATAL_FAILURE(startTheDemo());
    userinput::click(frontEnd->widgetOf(stati.chkTop));
    ASSERT_EQ(stati.chkTop.value(), 1);
    const int shown = editor.lstKnoten.listIndex();
    ASSERT_EQ(record(1000).Nummer, 1000);
    int picked = 0;
    for (const auto& p : pickers) {
        SCOPED_TRACE((editor.*p.button).name());
        if (p.page != nullptr) {
            ASSERT_NO_FATAL_FAILURE(clickPage(p.page));
        }
        const std::string name = "gewaehlt" + std::to_string(++picked) + ".jpg";
        fileDialog.choose(folder.path("Bilder/" + name));
        userinput::click(widget(editor.*p.button));
        EXPECT_EQ(fileDialog.unusedAnswers(), 0u);
        expectInFront(stati);
        EXPECT_TRUE(stati.chkTop.hasFocus());
        EXPECT_EQ(record(1000).*p.stored, name);

        // Another section and back: the field shows the stored name again.
        ASSERT_NO_FATAL_FAILURE(clickRow(shown + 1));
        ASSERT_NO_FATAL_FAILURE(clickRow(shown));
        ASSERT_EQ(editor.lstKnoten.listIndex(), shown);
        EXPECT_EQ(widget<QLineEdit>(editor.*p.field)->text().toStdString(), name);
    }
}

// The dialog "Neuer Abschnitt" is a window of its own: the status window kept
// "On top" takes the activation back from it once, and the two windows do not
// take it from each other for ever. Its "&OK" still makes the section.
TEST_F(PreviewWindowsTest, TheNewSectionDialogOpensOnceWhileTheStatusWindowIsOnTop) {
    ASSERT_NO_FATAL_FAILURE(startTheDemo());
    userinput::click(frontEnd->widgetOf(stati.chkTop));
    ASSERT_EQ(stati.chkTop.value(), 1);

    // Counts the activations of windows. A contest that never ends is ended by
    // cutting the windows off the model.
    struct ActivationCounter : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isWindow() && ++activations > 50)
                Application::get().setObserver(nullptr);
            return false;
        }
        int activations = 0;
    } counter;
    qApp->installEventFilter(&counter);
    userinput::click(widget(editor.cmdNeuerAbschnitt));
    qApp->removeEventFilter(&counter);
    EXPECT_LE(counter.activations, 10);

    frmNeuerAbschnitt& dialog = frmNeuerAbschnitt::instance();
    ASSERT_TRUE(dialog.isVisible());
    QWidget* dialogWindow = frontEnd->windowOf(dialog);
    ASSERT_NE(dialogWindow, nullptr);
    EXPECT_TRUE(dialogWindow->isVisible());
    EXPECT_EQ(Application::get().activeForm(), &stati);
    EXPECT_TRUE(stati.chkTop.hasFocus());
    expectKeyboardWithTheModel();

    const std::string number = dialog.txtNummer.text();
    userinput::click(widget(dialog.cmdOK));
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(record(std::stoi(number)).Nummer, std::stoi(number));
    EXPECT_TRUE(rowText(editor.lstKnoten.listIndex()).startsWith(QString::fromStdString(number)));
    expectInFront(stati);
    EXPECT_TRUE(stati.chkTop.hasFocus());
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
