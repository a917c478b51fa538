// The program's own windows as the window system sees them: borders and
// window buttons, what covers what, scroll bars in the frame, the icon.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "adventure/frmNeuerAbschnitt.h"
#include "preview_session_fixture.h"

using platform::Form;

class ProgramWindowsTest : public PreviewSessionTest {
  protected:
    frmNeuerAbschnitt& dialog = frmNeuerAbschnitt::instance();
};

// A fixed window keeps its size whatever the window system asks of it, and
// offers only the buttons its design gives it.
TEST_F(ProgramWindowsTest, EveryWindowHasTheBorderAndButtonsOfItsDesign) {
    ASSERT_NO_FATAL_FAILURE(startTheDemo());
    userinput::click(widget(editor.cmdNeuerAbschnitt));
    ASSERT_NO_FATAL_FAILURE(clickOnThePageAt(preview.picRucksack));
    const struct {
        Form& form;
        bool sizable, minButton, maxButton;
    } windows[] = {
        {main, true, true, true},       {editor, false, true, false},
        {dialog, false, false, false},  {stati, false, false, false},
        {preview, false, false, false}, {inventory, false, false, false},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.form.name());
        QWidget* window = frontEnd->windowOf(w.form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), w.minButton);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), w.maxButton);
        EXPECT_EQ(window->minimumSize() != window->maximumSize(), w.sizable);
        if (w.sizable || w.maxButton) continue;
        // Asked to fill the screen or the frame, it stays as it is.
        const QSize size = window->size();
        window->showMaximized();
        userinput::settle();
        EXPECT_EQ(window->size(), size);
        window->showNormal();
        userinput::settle();
    }
}

TEST_F(ProgramWindowsTest, TheNewSectionDialogsButtonsLieAboveTheBoxBesideThem) {
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    userinput::click(widget(editor.cmdNeuerAbschnitt));
    ASSERT_TRUE(dialog.isLoaded());
    for (platform::CommandButton* button : {&dialog.cmdNok, &dialog.cmdOK}) {
        QWidget* shown = widget(*button);
        QWidget* canvas = shown->parentWidget();
        EXPECT_EQ(canvas->childAt(shown->geometry().center()), shown) << button->name();
    }
    userinput::click(widget(dialog.cmdNok));
    EXPECT_FALSE(dialog.isLoaded()) << "\"&Abbruch\" did not close the dialog";
}

// Shrunk below the editor's size, the frame scrolls to every part of it.
TEST_F(ProgramWindowsTest, TheFrameScrollsToAChildReachingBeyondIt) {
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    QWidget* frame = frontEnd->windowOf(main);
    frame->resize(700, 500);
    userinput::settle();
    QMdiArea* area = frontEnd->mdiArea();
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    userinput::settle();
    for (platform::CommandButton* button :
         {&editor.cmdLaden, &editor.cmdSpeichern, &editor.cmdExit}) {
        QWidget* shown = widget(*button);
        const QRect inArea(shown->mapTo(area->viewport(), QPoint(0, 0)), shown->size());
        EXPECT_TRUE(area->viewport()->rect().contains(inArea)) << button->name();
    }
}

// The program's icon is its own, drawn by the program, on every window.
TEST_F(ProgramWindowsTest, EveryWindowShowsTheProgramsOwnIcon) {
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    userinput::click(widget(editor.cmdNeuerAbschnitt));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    for (Form* form : std::initializer_list<Form*>{&main, &editor, &dialog}) {
        QWidget* window = frontEnd->windowOf(*form);
        ASSERT_NE(window, nullptr) << form->name();
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << form->name();
    }
}
