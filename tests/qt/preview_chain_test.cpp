// A long chain of script sections in the real windows: the windows hold back
// their painting while the chain runs, and so do the boxes and lists their
// new texts and rows; yet the user's input runs at every jump and finds the
// widget it reaches in line with the model, and the windows show where the
// chain ended once it is over.
#include <QAbstractItemModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <string>

#include "editor_fixture.h"
#include "platform/forms/list_controls.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"
#include "qt/text_conversion.h"
#include "shell/modMain.h"

namespace {

using platform::Control;
using platform::ControlKind;
using qtfront::toDisplayText;
using qtfront::toQString;

constexpr int kFirst = 1000;

// Script sections kFirst.. that each lead to the next along their Weiter
// link; the last one's link is "Ende". Each story differs; the comment of the
// first ten and the last section is "Kette", of those between "Mitte".
std::string chainFile(int sections) {
    std::string file;
    for (const char* line : {"Kette", "", "Sperre"}) file += fctZeileUmwandeln(line) + "\r\n";
    for (int i = 0; i < sections; ++i) {
        const std::string number = std::to_string(kFirst + i);
        const std::string next = i + 1 < sections ? std::to_string(kFirst + i + 1) : "Ende";
        const bool end = i < 10 || i + 1 == sections;
        std::string line =
            number + "\tschritt = true; Schritt " + number + "\t1\t\t0\t0\t0\t0\t" + next;
        for (int column = 9; column < 30; ++column)
            line += column == 16   ? "\tGang " + number
                    : column == 25 ? (end ? "\tKette" : "\tMitte")
                    : column >= 27 ? "\t0"
                                   : "\t";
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

// Runs the action the first time from the n-th on that pending messages run
// while the widget's window holds back its painting.
void atPendingMessagesRunWhilePaintingWaits(int n, QWidget* widget, std::function<void()> action) {
    atPendingMessagesRun(n, [widget, action = std::move(action)]() mutable {
        if (widget->updatesEnabled())
            atPendingMessagesRunWhilePaintingWaits(1, widget, std::move(action));
        else
            action();
    });
}

// The text the widget of a text box shows, and the model's text as it shows it.
QString shownText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

QString modelText(const platform::TextBox& box) {
    return box.multiLine() ? toDisplayText(box.text()) : toQString(box.text());
}

// The caret and the selection as the widget holds them, in the model's terms.
std::pair<int, int> shownSelection(QWidget* box, const platform::TextBox& model) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->hasSelectedText() ? std::pair{line->selectionStart(),
                                                   static_cast<int>(line->selectedText().size())}
                                       : std::pair{line->cursorPosition(), 0};
    const QTextCursor cursor = qobject_cast<QPlainTextEdit*>(box)->textCursor();
    const int start = qtfront::modelPosition(model.text(), cursor.selectionStart());
    return {start, qtfront::modelPosition(model.text(), cursor.selectionEnd()) - start};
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

    // Every text box, label and list box of the window shows what the model holds.
    void expectShowsTheModel(const platform::Form& form) const {
        for (const Control* control : form.controls()) {
            QWidget* shown = frontEnd->widgetOf(*control);
            if (shown == nullptr) continue;
            const std::string name = form.name() + "." + control->name();
            switch (control->kind()) {
                case ControlKind::TextBox: {
                    const auto& box = static_cast<const platform::TextBox&>(*control);
                    EXPECT_EQ(shownText(shown), modelText(box)) << name;
                    EXPECT_EQ(shownSelection(shown, box),
                              std::pair(box.selStart(), box.selLength()))
                        << name << ": the caret and the selection";
                    break;
                }
                case ControlKind::Label: {
                    const auto& label = static_cast<const platform::Label&>(*control);
                    EXPECT_EQ(qobject_cast<QLabel*>(shown)->text(),
                              toDisplayText(qtfront::shownPart(label.caption())))
                        << name;
                    break;
                }
                case ControlKind::ListBox: {
                    const auto& list = static_cast<const platform::ListBox&>(*control);
                    QItemSelectionModel* selection =
                        qobject_cast<QListView*>(shown)->selectionModel();
                    const QModelIndexList selected = selection->selectedRows();
                    EXPECT_EQ(selected.isEmpty() ? -1 : selected.first().row(), list.listIndex())
                        << name;
                    break;
                }
                default:
                    break;
            }
        }
    }

    void expectEveryWindowShowsTheModel() const {
        for (const platform::Form* form :
             {static_cast<const platform::Form*>(&editor),
              static_cast<const platform::Form*>(&preview),
              static_cast<const platform::Form*>(&frmStati::instance())})
            expectShowsTheModel(*form);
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
    // The texts, captions and rows that waited as well, the caret where the
    // model has it.
    expectEveryWindowShowsTheModel();
    EXPECT_TRUE(messages.prompts().empty());
}

// Laying out a story at every jump took half the chain's time: while a window
// holds back its painting, its story boxes and lists do not follow the jumps.
TEST_F(PreviewChainTest, WhileTheWindowsDoNotPaintTheirBoxesAndListsWait) {
    ASSERT_NO_FATAL_FAILURE(openChain(400));
    int followedUnseen = 0;
    std::vector<std::string> followers;
    auto watch = [&](QWidget* widget, const std::string& name) {
        return [&, widget, name] {
            if (widget->updatesEnabled()) return;
            if (followedUnseen++ == 0 || followers.back() != name) followers.push_back(name);
        };
    };
    // Watched from the first jump on, once the preview and its status window are open.
    std::vector<QMetaObject::Connection> connections;
    atPendingMessagesRun(1, [&] {
        for (const platform::TextBox* box : {&editor.txtStory, &preview.txtAbschnitt}) {
            auto* shown = widget<QPlainTextEdit>(*box);
            ASSERT_NE(shown, nullptr);
            connections.push_back(QObject::connect(
                shown->document(), &QTextDocument::contentsChanged, watch(shown, box->name())));
        }
        for (const platform::ListBox* list : {&editor.lstKnoten, &frmStati::instance().lstStatis}) {
            auto* shown = widget<QListView>(*list);
            ASSERT_NE(shown, nullptr);
            connections.push_back(QObject::connect(shown->selectionModel(),
                                                   &QItemSelectionModel::currentChanged,
                                                   watch(shown, list->name())));
            connections.push_back(QObject::connect(shown->model(), &QAbstractItemModel::dataChanged,
                                                   watch(shown, list->name())));
        }
    });
    userinput::click(widget(editor.cmdVorschau));
    for (const auto& connection : connections) QObject::disconnect(connection);

    ASSERT_EQ(connections.size(), 6u);
    ASSERT_EQ(editor.lstKnoten.listIndex(), 399);
    EXPECT_EQ(followedUnseen, 0) << "followed the chain unseen: "
                                 << ::testing::PrintToString(followers);
    expectEveryWindowShowsTheModel();
}

// A key typed while the chain runs goes into the text the box holds at that
// moment, where the caret is in that text.
TEST_F(PreviewChainTest, AKeyTypedDuringAChainGoesIntoTheBoxsCurrentText) {
    ASSERT_NO_FATAL_FAILURE(openChain(400));
    struct Case {
        platform::TextBox& box;
        Qt::KeyboardModifiers toTheEnd;
        std::string before = {};
    };
    Case cases[] = {{editor.txtUeberschrift, Qt::NoModifier},
                    {editor.txtStory, Qt::ControlModifier}};
    bool typed = false;
    atPendingMessagesRunWhilePaintingWaits(50, widget(editor.txtStory), [&] {
        for (Case& box : cases) {
            SCOPED_TRACE(box.box.name());
            QWidget* shown = widget(box.box);
            box.before = box.box.text();
            EXPECT_NE(shownText(shown), modelText(box.box)) << "the text waits for the paint";
            userinput::click(shown);
            userinput::pressKey(Qt::Key_End, box.toTheEnd);
            userinput::type("!");
            EXPECT_EQ(box.box.text(), box.before + "!");
            EXPECT_EQ(shownText(shown), modelText(box.box));
        }
        typed = true;
    });
    userinput::click(widget(editor.cmdVorschau));
    userinput::settle();

    ASSERT_TRUE(typed) << "the chain ended before the keys";
    EXPECT_EQ(cases[0].before.substr(0, 5), "Gang ");
    EXPECT_EQ(cases[1].before.substr(0, 8), "schritt ");
    expectEveryWindowShowsTheModel();
}

// The comment goes from "Kette" to "Mitte" and back: the box takes its text
// anew as it did at every jump, with the caret where the model puts it, not
// where the user left it before the chain.
TEST_F(PreviewChainTest, ABoxWhoseTextChangesAndChangesBackTakesItAnew) {
    ASSERT_NO_FATAL_FAILURE(openChain(400));
    auto* comment = widget<QLineEdit>(editor.txtKommentar);
    ASSERT_NE(comment, nullptr);
    userinput::click(comment);
    userinput::pressKey(Qt::Key_End);
    ASSERT_EQ(comment->cursorPosition(), 5);
    ASSERT_EQ(editor.txtKommentar.selStart(), 5);

    userinput::click(widget(editor.cmdVorschau));
    userinput::settle();

    ASSERT_EQ(editor.lstKnoten.listIndex(), 399);
    EXPECT_EQ(comment->text(), "Kette");
    EXPECT_EQ(editor.txtKommentar.selStart(), 0);
    EXPECT_EQ(comment->cursorPosition(), 0);
}

// An arrow key, the user's click and the focus arriving by Tab reach a list or
// box whose new row or text waits: they act on what the model holds.
TEST_F(PreviewChainTest, TheUsersClickOrFocusFindsTheWaitingTextOrRowInPlace) {
    ASSERT_NO_FATAL_FAILURE(openChain(400));
    auto* number = widget<QLineEdit>(editor.txtNummer);
    auto* heading = widget<QLineEdit>(editor.txtUeberschrift);
    auto* list = widget<QListView>(editor.lstKnoten);
    bool reached = false;
    atPendingMessagesRunWhilePaintingWaits(50, heading, [&] {
        EXPECT_NE(number->text(), toQString(editor.txtNummer.text()));
        EXPECT_NE(heading->text(), toQString(editor.txtUeberschrift.text()));
        EXPECT_NE(list->currentIndex().row(), editor.lstKnoten.listIndex());

        // Down goes from the model's row to the one below it.
        const int row = editor.lstKnoten.listIndex();
        list->setFocus(Qt::TabFocusReason);
        userinput::settle();
        userinput::pressKey(Qt::Key_Down);
        EXPECT_EQ(editor.lstKnoten.listIndex(), row + 1);

        // A click at the end of the number puts the caret after its last digit.
        userinput::click(number, QPoint(number->width() - 4, number->height() / 2));
        EXPECT_EQ(number->text(), toQString(editor.txtNummer.text()));
        EXPECT_EQ(editor.txtNummer.selStart(), 4);

        // Tab selects the whole heading the model holds.
        heading->setFocus(Qt::TabFocusReason);
        userinput::settle();
        EXPECT_EQ(heading->selectedText(), toQString(editor.txtUeberschrift.text()));
        EXPECT_EQ(editor.txtUeberschrift.selStart(), 0);
        EXPECT_EQ(editor.txtUeberschrift.selLength(), 9);
        reached = true;
    });
    userinput::click(widget(editor.cmdVorschau));
    userinput::settle();

    ASSERT_TRUE(reached) << "the chain ended before the user's input";
    expectEveryWindowShowsTheModel();
}
