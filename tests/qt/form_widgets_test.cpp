// The front end renders a form as real widgets and keeps them in step with the
// model in both directions.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <QWidget>
#include <functional>

#include "front_end_fixture.h"
#include "platform/text.h"
#include "test_windows.h"

using namespace platform;
using Log = std::vector<std::string>;

// Each test gets the probe form shown, active and with an empty event log. Focus starts in
// txtName, which is why most logs begin with "txtName_LostFocus" once another control is clicked.
class FormWidgetsTest : public FrontEndTest {
  protected:
    // The window has to be active before key presses and clicks are sent, or they would go to
    // another window. The log is cleared last, so the events fired while the form loads and shows
    // stay out of every test's expectations.
    FormWidgetsTest() : form(frmWidgetProbe::instance()) {
        form.show();
        userinput::settle();
        EXPECT_TRUE(userinput::waitUntilActive(frontEnd->windowOf(form)));
        form.log.clear();
    }

    // Clicks into the name box, then forgets what that did.
    void focusName() {
        userinput::click(widget(form.txtName));
        form.log.clear();
    }

    // The object that frmWidgetProbe::instance() returns; unloading it does not end the reference,
    // and showing it again loads a new window.
    frmWidgetProbe& form;
};

TEST_F(FormWidgetsTest, BuildsOneWidgetPerControlWithTheFormsGeometryAndTexts) {
    QWidget* window = frontEnd->windowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Prüfstand"));
    EXPECT_EQ(widget(form.txtName)->geometry(), QRect(8, 8, 160, 20));
    EXPECT_EQ(widget<QPushButton>(form.cmdOK)->text(), "&OK");
    EXPECT_EQ(widget<QLabel>(form.lblInfo)->text(), "Tom & Jerry");
    EXPECT_EQ(widget<QLabel>(form.lblInfo)->textFormat(), Qt::PlainText);
    EXPECT_EQ(widget<QCheckBox>(form.chkDone)->text(), "Fertig");
    EXPECT_NE(widget<QPlainTextEdit>(form.txtStory), nullptr);
    // A monospaced family keeps the tab stops of the rows at fixed columns, as the row text
    // checked in the 32767-row test shows.
    EXPECT_EQ(widget(form.lstRows)->font().family(), "Liberation Mono");
    // Outside the client area: there, but clipped from view.
    QWidget* mover = widget(form.cmdMover);
    EXPECT_TRUE(mover->isVisible());
    // isVisible() is true, but its geometry does not meet its parent's rectangle, so no part of it
    // can be seen.
    EXPECT_FALSE(mover->parentWidget()->rect().intersects(mover->geometry()));
}

TEST_F(FormWidgetsTest, AClickOnTheButtonRunsItsHandler) {
    // The window opened with the focus in the first control of its focus order.
    EXPECT_EQ(Application::get().focusedControl(), &form.txtName);
    EXPECT_TRUE(widget(form.txtName)->hasFocus());
    userinput::click(widget(form.cmdOK));
    // The text box's LostFocus runs before the button's Click, even though the click lands on the
    // button.
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "cmdOK_Click"}));
}

TEST_F(FormWidgetsTest, TypingChangesTheModelTextUmlautsIncluded) {
    focusName();
    userinput::type(QString::fromUtf8("Grüße"));
    EXPECT_EQ(form.txtName.text(), "Grüße"_cp);
    // One Change per typed character, five in all. selStart 5 puts the caret after the last of the
    // five characters.
    EXPECT_EQ(form.log, Log(5, "txtName_Change"));
    EXPECT_EQ(form.txtName.selStart(), 5);
}

TEST_F(FormWidgetsTest, LeavingATextBoxRunsLostFocusBeforeTheClickedControlsClick) {
    focusName();
    userinput::click(widget(form.cmdOK));
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "cmdOK_Click"}));
    EXPECT_EQ(Application::get().focusedControl(), &form.cmdOK);
}

TEST_F(FormWidgetsTest, LabelsAndImagesTakeNoFocus) {
    focusName();
    userinput::click(widget(form.lblInfo));
    EXPECT_EQ(form.log, Log{"lblInfo_Click"});
    // Clicking a label fires its Click, but focus stays in txtName, so no LostFocus is logged.
    EXPECT_EQ(Application::get().focusedControl(), &form.txtName);
}

TEST_F(FormWidgetsTest, AClickAreaLiesAboveTheStretchedPictureBelowIt) {
    QWidget* spot = widget(form.imgSpot);
    QWidget* canvas = spot->parentWidget();
    // childAt at the spot's centre returns the click area and not the picture under it, so the
    // area lies on top in the stacking order.
    EXPECT_EQ(canvas->childAt(spot->geometry().center()), spot);
    userinput::click(canvas->childAt(spot->geometry().center()));
    EXPECT_EQ(form.log, Log{"imgSpot_Click"});
}

TEST_F(FormWidgetsTest, ModelChangesReachTheWidgetsWithoutFiringAgain) {
    form.txtName.setText("Hallo");
    form.cmdOK.setCaption("&Los");
    form.lblInfo.setVisible(false);
    form.lstRows.addItem("eins");
    form.lstRows.addItem("zwei");
    form.lstRows.setListIndex(1);
    form.chkDone.setValue(2);
    userinput::settle();

    EXPECT_EQ(widget<QLineEdit>(form.txtName)->text(), "Hallo");
    EXPECT_EQ(widget<QPushButton>(form.cmdOK)->text(), "&Los");
    EXPECT_TRUE(widget(form.lblInfo)->isHidden());
    EXPECT_EQ(widget<QListView>(form.lstRows)->currentIndex().row(), 1);
    EXPECT_EQ(widget<QCheckBox>(form.chkDone)->checkState(), Qt::PartiallyChecked);
    // Each model change fires its model event once: the Change, the Click with the list index, and
    // the check box Click. The widgets that take up these values add no second event.
    EXPECT_EQ(form.log, (Log{"txtName_Change", "lstRows_Click 1", "chkDone_Click"}));
}

TEST_F(FormWidgetsTest, ACheckBoxShowsWhatTheModelMakesOfTheClick) {
    form.chkDone.setValue(2);
    // setValue itself fires chkDone_Click, and clearing here keeps that out of the expected log.
    form.log.clear();
    auto* box = widget<QCheckBox>(form.chkDone);
    userinput::click(box);
    // Clicking from state 2 (grey) gives 0 and not 1; the next click then gives 1.
    EXPECT_EQ(form.chkDone.value(), 0);  // grey becomes unchecked
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    userinput::click(box);
    EXPECT_EQ(form.chkDone.value(), 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "chkDone_Click", "chkDone_Click"}));
}

TEST_F(FormWidgetsTest, MultiLineTextShowsEveryKindOfLineBreakAndTypesCrLf) {
    form.txtStory.setText("a\r\nb\rc\nd\r\r\ne");
    auto* story = widget<QPlainTextEdit>(form.txtStory);
    // The input holds CRLF, a lone CR, a lone LF and CR CR LF. Five lines come out, "a" to "e", so
    // CR CR LF counts as one break.
    EXPECT_EQ(story->toPlainText(), "a\nb\nc\nd\ne");

    userinput::click(story);
    userinput::pressKey(Qt::Key_End, Qt::ControlModifier);
    userinput::pressKey(Qt::Key_Return);  // a new line, not the default button
    userinput::type("x");
    // Every break comes back as CRLF, the typed one included.
    EXPECT_EQ(form.txtStory.text(), "a\r\nb\r\nc\r\nd\r\ne\r\nx");
    // Only the count is checked, so the LostFocus and other events of the click do not matter
    // here.
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "cmdOK_Click"), 0);
}

TEST_F(FormWidgetsTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    focusName();
    userinput::pressKey(Qt::Key_Return);
    userinput::pressKey(Qt::Key_Escape);
    // Focus never leaves the text box, so no LostFocus comes before the two button clicks.
    EXPECT_EQ(form.log, (Log{"cmdOK_Click", "cmdCancel_Click"}));
}

TEST_F(FormWidgetsTest, TheAccessKeyReachesAButtonOutsideTheClientArea) {
    focusName();
    // Alt+M reaches cmdMover even though its geometry lies outside the client area.
    userinput::pressKey(Qt::Key_M, Qt::AltModifier);
    userinput::wait(300);  // the button shows its click before it fires
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "cmdMover_Click"}));
}

TEST_F(FormWidgetsTest, UnloadingFromTheFormsOwnButtonClosesTheWindowSafely) {
    // A QPointer turns null when its widget is deleted, so the null check below proves the window
    // was destroyed and not only hidden.
    QPointer<QWidget> window = frontEnd->windowOf(form);
    userinput::click(widget(form.cmdClose));
    userinput::settle();
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "cmdClose_Click"}));
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(frontEnd->windowOf(form), nullptr);
    EXPECT_TRUE(window.isNull());
    // Touching the form again loads and shows it anew.
    form.show();
    userinput::settle();
    EXPECT_TRUE(frontEnd->windowOf(form)->isVisible());
}

TEST_F(FormWidgetsTest, TheCloseBoxLeavesTheDecisionToTheModel) {
    QWidget* window = frontEnd->windowOf(form);
    form.refuseUnload = true;
    // close() returns false when the close event is ignored; here refuseUnload makes the model
    // refuse.
    EXPECT_FALSE(window->close());
    userinput::settle();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(window->isVisible());

    form.refuseUnload = false;
    window->close();
    userinput::settle();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(frontEnd->windowOf(form), nullptr);
}

TEST_F(FormWidgetsTest, AnHourglassOnTheFormIsAWaitCursorForTheWholeProgram) {
    form.setMousePointer(MousePointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    form.setMousePointer(MousePointer::Default);
    // With the pointer set back to Default, no override cursor is left.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormWidgetsTest, AListOf32767RowsStaysInstantAndAClickSelectsARow) {
    QElapsedTimer timer;
    timer.start();
    for (int row = 0; row < 32767; ++row) form.lstRows.addItem("Zeile\t" + std::to_string(row));
    userinput::settle();
    auto* list = widget<QListView>(form.lstRows);
    list->repaint();
    // The time covers adding all rows, settling and a forced repaint.
    EXPECT_LT(timer.elapsed(), 2000);
    ASSERT_EQ(list->model()->rowCount(), 32767);
    // "Zeile" is five characters, so the tab adds three spaces to reach column 8.
    EXPECT_EQ(list->model()->index(7, 0).data().toString(), "Zeile   7");  // TAB to column 8

    // Selecting row 32000 first must bring that part of the list into view; the assertion checks
    // that row 32001 is on screen before it is clicked.
    form.lstRows.setListIndex(32000);
    userinput::settle();
    // setListIndex logs its own Click, and clearing the log drops it.
    form.log.clear();
    const QRect row = list->visualRect(list->model()->index(32001, 0));
    ASSERT_TRUE(list->viewport()->rect().contains(row.center()));
    userinput::click(list->viewport(), row.center());
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "lstRows_Click 32001"}));
    EXPECT_EQ(form.lstRows.listIndex(), 32001);

    timer.restart();
    form.lstRows.clear();
    userinput::settle();
    EXPECT_EQ(list->model()->rowCount(), 0);
    // Clearing all rows must take less than a second as well.
    EXPECT_LT(timer.elapsed(), 1000);
}

// Code that lets pending messages run again and again holds the window's
// painting back, and with it the texts, the caret, the captions and the rows
// it sets meanwhile: once the window paints, it shows the last of each.
TEST_F(FormWidgetsTest, WhatCodeSetsBetweenPendingMessageRunsShowsWhenTheWindowPaints) {
    // Three rows exist before the loop, so setList can replace rows 0 to 2 in place.
    for (const char* row : {"eins", "zwei", "drei"}) form.lstRows.addItem(row);
    userinput::settle();
    auto* name = widget<QLineEdit>(form.txtName);
    auto* story = widget<QPlainTextEdit>(form.txtStory);
    auto* info = widget<QLabel>(form.lblInfo);
    auto* rows = widget<QListView>(form.lstRows);
    // Each run sets every value, then lets pending messages run. The last run (29) leaves "Name
    // 29", row 29 % 3 = 2 set to "Zeile 29" and selected, and in the story offsets 7 to 12:
    // "Zeile" plus CRLF take offsets 0 to 6, so offset 7 starts "Nummer".
    for (int run = 0; run < 30; ++run) {
        const std::string number = std::to_string(run);
        form.txtName.setText("Name " + number);
        form.txtName.setSelStart(1);
        form.txtName.setSelLength(3);
        form.txtStory.setText("Zeile\r\nNummer " + number);
        form.txtStory.setSelStart(7);
        form.txtStory.setSelLength(6);
        form.lblInfo.setCaption("Info " + number);
        form.lstRows.setList(run % 3, "Zeile " + number);
        form.lstRows.setListIndex(run % 3);
        platform::doEvents();
    }
    // This is checked only while the name box has its updates turned off, that is while painting
    // is held back; then the label must not yet show the last caption.
    if (!name->updatesEnabled()) EXPECT_NE(info->text(), "Info 29") << "the caption waits";

    userinput::settle();
    EXPECT_EQ(name->text(), "Name 29");
    // selStart 1 with length 3 in "Name 29" selects "ame".
    EXPECT_EQ(name->selectionStart(), 1);
    EXPECT_EQ(name->selectedText(), "ame");
    EXPECT_EQ(story->toPlainText(), "Zeile\nNummer 29");
    EXPECT_EQ(story->textCursor().selectedText(), "Nummer");
    EXPECT_EQ(info->text(), "Info 29");
    EXPECT_EQ(rows->currentIndex().row(), 2);
    EXPECT_TRUE(rows->selectionModel()->isSelected(rows->currentIndex()));
    EXPECT_EQ(rows->model()->index(2, 0).data().toString(), "Zeile 29");
    // The row rewritten by setList keeps the height of an untouched row.
    EXPECT_EQ(rows->visualRect(rows->model()->index(2, 0)).height(),
              rows->visualRect(rows->model()->index(0, 0)).height());
}

TEST_F(FormWidgetsTest, ComboBoxesPickRowsAndTakeTypedText) {
    auto* list = widget<QComboBox>(form.cboList);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "a");
    // -1 means no row is selected after the form loads.
    EXPECT_EQ(list->currentIndex(), -1);
    form.cboList.setFocus();
    userinput::pressKey(Qt::Key_Down);
    EXPECT_EQ(form.cboList.listIndex(), 0);
    // The combo's Click carries the text of the row picked with the arrow key.
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "cboList_Click a"}));

    form.log.clear();
    auto* edit = widget<QComboBox>(form.cboEdit);
    form.cboEdit.setFocus();
    userinput::type("Te");
    // Typed in two calls, yet each character gives one Change event with the text so far, as the
    // log below shows.
    userinput::type("xt");
    EXPECT_EQ(form.cboEdit.text(), "Text");
    EXPECT_EQ(form.cboEdit.listIndex(), 0);  // typing a row's text selects the row
    EXPECT_EQ(edit->currentIndex(), 0);
    // The caret stays at 4, the end of "Text", after the typed text selects the row.
    EXPECT_EQ(edit->lineEdit()->cursorPosition(), 4);
    EXPECT_EQ(form.log, (Log{"cboEdit_Change T", "cboEdit_Change Te", "cboEdit_Change Tex",
                             "cboEdit_Change Text"}));
}

TEST_F(FormWidgetsTest, OptionButtonsInAFrameFollowTheModelsGrouping) {
    auto* a = widget<QRadioButton>(form.optA);
    auto* b = widget<QRadioButton>(form.optB);
    EXPECT_EQ(a->parentWidget(), widget<QGroupBox>(form.fraChoice));
    EXPECT_EQ(widget<QGroupBox>(form.fraChoice)->title(), "Wahl");
    EXPECT_EQ(a->text(), "A && B");  // shows "A & B"
    EXPECT_TRUE(a->isChecked());
    // Checking B unchecks A, in the model as well as in the widgets, because both lie in the same
    // frame.
    userinput::click(b);
    EXPECT_TRUE(form.optB.value());
    EXPECT_FALSE(form.optA.value());
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(form.log, (Log{"txtName_LostFocus", "optB_Click"}));
}

TEST_F(FormWidgetsTest, TabPagesShowTheirChildrenOnlyWhileInFront) {
    QWidget* tabs = widget(form.tabPages);
    QWidget* onPage = widget(form.txtPage);
    // The control keeps its form position relative to the tab control: 8 across and 40 down.
    EXPECT_EQ(onPage->mapTo(tabs, QPoint(0, 0)), QPoint(8, 40));
    // Page 0 is in front, so the control on page 1 is hidden.
    EXPECT_FALSE(onPage->isVisible());
    auto* bar = tabs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    userinput::click(bar, bar->tabRect(1).center());
    EXPECT_EQ(form.tabPages.tab(), 1);
    EXPECT_TRUE(onPage->isVisible());

    // Changing the page from the model moves the tab bar and hides the page's children again.
    form.tabPages.setTab(0);
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_FALSE(onPage->isVisible());
}

TEST_F(FormWidgetsTest, ALongCaptionWrapsOrShrinksButIsNeverCut) {
    QPushButton* button = widget<QPushButton>(form.cmdCancel);  // 80 x 25 pixels
    for (const char* caption :
         {"&Vorschau schliessen", "Variablen Liste speichern", "Sehrlangeswort"}) {
        form.cmdCancel.setCaption(caption);
        // The metrics come from the button's font after the caption is set, so a shrunk font is
        // what gets measured.
        const QFontMetrics metrics(button->font());
        for (const QString& line : button->text().split('\n'))
            EXPECT_LE(metrics.horizontalAdvance(QString(line).remove('&')), button->width())
                << caption;
        // Turning the breaks back into spaces must give the caption, so a break may only stand
        // where a space was.
        EXPECT_EQ(button->text().replace('\n', ' ').toStdString(), caption);
    }
}

// Only a click on a row or an arrow key picks a row: the focus arriving in a
// list without a selection, by Tab or by code, leaves it without one.
TEST_F(FormWidgetsTest, FocusIntoAListWithoutASelectionPicksNothing) {
    const struct {
        const char* how;
        std::function<void()> moveFocus;
    } ways[] = {
        {"Tab",
         [&] {
             // Tab from cmdCancel must land in lstRows, and the focus assertion below checks that
             // it did.
             userinput::click(widget(form.cmdCancel));
             userinput::pressKey(Qt::Key_Tab);
         }},
        {"code", [&] { form.lstRows.setFocus(); }},
    };
    for (const auto& way : ways) {
        // The list is emptied and filled again on each pass, so both ways start without a
        // selection.
        form.lstRows.clear();
        for (const char* row : {"eins", "zwei", "drei"}) form.lstRows.addItem(row);
        focusName();
        way.moveFocus();
        auto* list = widget<QListView>(form.lstRows);
        ASSERT_TRUE(list->hasFocus()) << way.how;
        EXPECT_EQ(form.lstRows.listIndex(), -1) << way.how;
        EXPECT_FALSE(list->selectionModel()->hasSelection()) << way.how;
        // Only the count of a row-0 Click is checked, since moving focus logs other controls'
        // events.
        EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "lstRows_Click 0"), 0) << way.how;
        // The first arrow key picks the first row.
        form.log.clear();
        userinput::pressKey(Qt::Key_Down);
        EXPECT_EQ(form.lstRows.listIndex(), 0) << way.how;
        EXPECT_EQ(form.log, Log{"lstRows_Click 0"}) << way.how;
    }
}

TEST_F(FormWidgetsTest, EveryClickOnARowFiresClickAlsoOnTheSelectedRow) {
    for (const char* row : {"eins", "zwei", "drei"}) form.lstRows.addItem(row);
    userinput::settle();
    auto* list = widget<QListView>(form.lstRows);
    const auto clickRow = [&](int row) {
        userinput::click(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    };
    focusName();
    clickRow(1);
    // A second click on the row already selected still fires Click with the same index.
    clickRow(1);
    clickRow(2);
    EXPECT_EQ(form.log,
              (Log{"txtName_LostFocus", "lstRows_Click 1", "lstRows_Click 1", "lstRows_Click 2"}));
    EXPECT_EQ(form.lstRows.listIndex(), 2);
}

// Enter in a multi-line box starts a new line where the user may type, and
// presses the default button where the box is locked.
TEST_F(FormWidgetsTest, EnterInAMultiLineBoxIsANewLineUnlessTheBoxIsLocked) {
    const struct {
        bool locked;
        std::string text;
        Log log;
    } cases[] = {
        {false, "ab\r\n", {}},
        {true, "ab", {"cmdOK_Click"}},
    };
    for (const auto& c : cases) {
        form.txtStory.setText("ab");
        form.txtStory.setLocked(c.locked);
        userinput::click(widget(form.txtStory));
        userinput::pressKey(Qt::Key_End, Qt::ControlModifier);
        // Cleared after the click, so only what Enter fires is compared.
        form.log.clear();
        userinput::pressKey(Qt::Key_Return);
        EXPECT_EQ(form.txtStory.text(), c.text) << "locked " << c.locked;
        EXPECT_EQ(form.log, c.log) << "locked " << c.locked;
    }
}

// A line without blanks is laid out by breaking it anywhere: breaking it only
// at word boundaries takes minutes for a line of a megabyte.
TEST_F(FormWidgetsTest, AMultiLineBoxBreaksALongUnbrokenLineAnywhere) {
    auto* story = widget<QPlainTextEdit>(form.txtStory);
    const struct {
        std::string text;
        QTextOption::WrapMode wrap;
    } cases[] = {
        {"Ein kurzer Text mit Wörtern."_cp, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {std::string(1 << 20, 'x'), QTextOption::WrapAnywhere},
        {"Wieder kurz.", QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    for (const auto& c : cases) {
        form.txtStory.setText(c.text);
        // The wrap mode is chosen again on every setText, so the short third text switches back
        // from WrapAnywhere.
        EXPECT_EQ(story->wordWrapMode(), c.wrap) << c.text.size();
    }
    // Typing such a line switches too.
    userinput::click(story);
    userinput::pressKey(Qt::Key_A, Qt::ControlModifier);
    // A typed run of 1200 characters without a blank is enough here to switch the mode.
    userinput::type(QString(1200, 'y'));
    EXPECT_EQ(story->wordWrapMode(), QTextOption::WrapAnywhere);
}

// A line far longer than a screen is shown as several paragraphs, since Qt
// lays out a paragraph whole at every key. Every edit acts on the one line.
TEST_F(FormWidgetsTest, EditsInAVeryLongLineActOnTheOneLine) {
    std::string line;
    while (line.size() < 250000) line += "Wort" + std::to_string(line.size() % 97) + " ";
    const std::string story = line + "\r\nEnde";
    form.txtStory.setText(story);
    auto* box = widget<QPlainTextEdit>(form.txtStory);
    ASSERT_GT(box->document()->blockCount(), 10) << "the long line is not in pieces";
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        EXPECT_LE(block.length(), 10001);
    const QTextBlock join = box->document()->findBlockByNumber(3);
    // Each of the three joins before block 3 adds one separator to the document that the model
    // text lacks, hence the minus 3.
    const int joinAt = join.position() - 3;  // where the fourth piece starts in the text

    const auto caretAt = [&](int documentPosition) {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(documentPosition);
        box->setTextCursor(cursor);
        userinput::settle();
    };
    const auto expectStory = [&](const std::string& expected, const char* step) {
        EXPECT_EQ(form.txtStory.text().size(), expected.size()) << step;
        EXPECT_TRUE(form.txtStory.text() == expected) << step;
    };
    userinput::click(box);
    caretAt(join.position());
    EXPECT_EQ(form.txtStory.selStart(), joinAt) << "the caret as the model sees it";

    userinput::type("#");
    std::string expected = story;
    expected.insert(joinAt, "#");
    expectStory(expected, "typed at a join");

    userinput::pressKey(Qt::Key_Backspace);
    userinput::pressKey(Qt::Key_Backspace);
    // The first Backspace removes "#", the second the last character of the piece before it, so
    // two characters go from joinAt - 1.
    expected.erase(joinAt - 1, 2);
    expectStory(expected, "two Backspaces across the join");

    caretAt(join.position() - 1);  // the end of the piece before the join
    userinput::pressKey(Qt::Key_Delete);
    // After the last step, index joinAt - 1 holds the first character of the next piece, and
    // Delete at the piece's end removes it, not the join.
    expected.erase(joinAt - 1, 1);
    expectStory(expected, "Delete across the join");

    // The caret is set through the model at offset 150000, and Enter puts CRLF there in the model
    // text.
    form.txtStory.setSelStart(150000);
    userinput::pressKey(Qt::Key_Return);
    expected.insert(150000, "\r\n");
    expectStory(expected, "Enter within a piece");

    // Copying across joins gives the line; pasting a long line puts it in pieces.
    QTextCursor selection = box->textCursor();
    // The selection runs from 5 characters before block 1 to 5 after block 3, so it spans two
    // joins.
    selection.setPosition(box->document()->findBlockByNumber(1).position() - 5);
    selection.setPosition(box->document()->findBlockByNumber(3).position() + 5,
                          QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
    userinput::pressKey(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // No line break comes out where the joins were, and more than 10000 characters prove the copy
    // spans pieces.
    EXPECT_FALSE(copied.contains('\n'));
    EXPECT_GT(copied.size(), 10000);

    QApplication::clipboard()->setText(QString::fromStdString(line));
    userinput::pressKey(Qt::Key_A, Qt::ControlModifier);
    userinput::pressKey(Qt::Key_V, Qt::ControlModifier);
    // Select-all and paste replace the whole story, "Ende" included, with the one line, and the
    // box splits it into pieces again.
    expectStory(line, "a long line pasted");
    EXPECT_GT(box->document()->blockCount(), 10);
}

// Labels, list rows and window titles show one or two lines: of a text of
// megabytes they are given only what they can show, and the model keeps it all.
TEST_F(FormWidgetsTest, LabelsRowsAndTitlesAreGivenOnlyWhatTheyCanShow) {
    // 10 << 20 is 10485760 characters.
    const std::string huge(10 << 20, 'x');
    form.lblInfo.setCaption(huge);
    form.lstRows.addItem(huge);
    form.setCaption(huge);
    userinput::settle();
    const auto shown = [](const QString& text) { return text.size(); };
    // Each widget text is capped at 20000 characters.
    EXPECT_LE(shown(widget<QLabel>(form.lblInfo)->text()), 20000);
    auto* list = widget<QListView>(form.lstRows);
    EXPECT_LE(shown(list->model()->index(0, 0).data().toString()), 20000);
    EXPECT_LE(shown(frontEnd->windowOf(form)->windowTitle()), 20000);
    userinput::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(form.lstRows.listIndex(), 0);
    // The click on the shortened row still selects index 0, and the model still holds all the
    // row's characters.
    EXPECT_EQ(form.lstRows.list(0).size(), huge.size());
    EXPECT_EQ(form.lblInfo.caption().size(), huge.size());
}
