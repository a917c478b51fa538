// The deck builder in the real widgets: opened from the main window's menu with
// the demo catalogue and the demo card pictures, filtered, sorted, a card shown.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "deck/frmDeckDetailInfo.h"
#include "deck/frmDeckbuilder.h"
#include "deck/frmMover.h"
#include "front_end_fixture.h"
#include "platform/encoding.h"
#include "platform/text.h"
#include "qt/appearance.h"
#include "qt/tab_stop_delegate.h"
#include "qt/text_conversion.h"
#include "shell/frmMain.h"
#include "support/scripted_hosts.h"
#include "support/temp_program_folder.h"
#include "tools/card_picture.h"
#include "tools/catalogue_file.h"
#include "tools/demo_cards.h"
#include "tools/pattern_picture.h"
#include "tools_menu.h"

using namespace platform;
using qtfront::fromQString;

namespace {

std::vector<demo::Card> demoCards() {
    std::vector<demo::Card> cards;
    for (const demo::CatalogueSet& set : demo::demoCatalogue())
        cards.insert(cards.end(), set.cards.begin(), set.cards.end());
    return cards;
}

QString name20(const demo::Card& card) {
    return QString::fromStdString(cp1252ToUtf8(card.name.substr(0, 20)));
}

}  // namespace

class DeckBuilderTest : public FrontEndTest {
  protected:
    DeckBuilderTest() {
        demo::writeDemoGameData(folder.path());
        demo::writeCardPictures(folder.path());
        Application::get().setFileDialogHost(&fileDialog);
    }

    void openFromTheMenu() {
        clickToolsMenuEntry(*frontEnd, main, 1, "&Deck Generator");
        ASSERT_TRUE(deck.isVisible());
    }
    QListView* list() const { return widget<QListView>(deck.lstKartenliste); }
    int rowCount() const { return list()->model()->rowCount(); }
    QString rowText(int row) const { return list()->model()->index(row, 0).data().toString(); }
    void clickRow(int row) {
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        ASSERT_TRUE(list()->viewport()->rect().contains(rect.center()));
        userinput::click(list()->viewport(), rect.center());
    }

    // The row of a list whose text begins with the card id, scrolled into view.
    QRect rowOf(QListView* view, std::string_view id) const {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (!index.data(qtfront::kTabbedTextRole).toString().startsWith(QString::fromUtf8(id)))
                continue;
            view->scrollTo(index);
            return view->visualRect(index);
        }
        ADD_FAILURE() << "no row of card " << id;
        return {};
    }
    void doubleClickCard(QListView* view, std::string_view id) {
        userinput::doubleClick(view->viewport(), rowOf(view, id).center());
    }
    void clickCard(QListView* view, std::string_view id) {
        userinput::click(view->viewport(), rowOf(view, id).center());
    }
    QListView* deckList() const { return widget<QListView>(deck.lstDeck); }
    // How many pixels of the picture box's inside, as painted, differ from the
    // image's top left part (as far as both reach).
    int pixelsUnlikeTheBox(const QImage& expected) const {
        QWidget* panel = widget(deck.cardPanel.picKarte);
        const QImage onScreen = panel->grab().toImage();
        const QRect inside = panel->contentsRect();
        const QSize compared = inside.size().boundedTo(expected.size());
        int different = 0;
        for (int y = 0; y < compared.height(); ++y)
            for (int x = 0; x < compared.width(); ++x)
                if (onScreen.pixel(inside.topLeft() + QPoint(x, y)) != expected.pixel(x, y))
                    ++different;
        return different;
    }
    std::vector<std::string> deckRows() const {
        std::vector<std::string> rows;
        for (int row = 0; row < deckList()->model()->rowCount(); ++row)
            rows.push_back(fromQString(
                deckList()->model()->index(row, 0).data(qtfront::kTabbedTextRole).toString()));
        return rows;
    }
    // The counts beside the group options and the strength, as shown.
    std::vector<QString> figures() const {
        std::vector<QString> shown;
        for (const Label* label :
             {&deck.Label25, &deck.Label26, &deck.Label27, &deck.Label28, &deck.lblDeckstaerke})
            shown.push_back(widget<QLabel>(*label)->text());
        return shown;
    }

    harness::ScriptedFileDialog fileDialog;
    harness::TempProgramFolder folder;
    frmMain& main = frmMain::instance();
    frmDeckbuilder& deck = frmDeckbuilder::instance();
    const std::vector<demo::Card> cards = demoCards();
};

TEST_F(DeckBuilderTest, FilterSortAndShowACardWithItsPicture) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    auto* sub = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(deck));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle(), "Deck Generator");
    EXPECT_EQ(rowCount(), static_cast<int>(cards.size()));

    // "Helden" lists the heroes; "Name" sorts them by name.
    userinput::click(widget(deck.optKarten[1]));
    std::vector<demo::Card> heroes;
    for (const demo::Card& card : cards)
        if (card.type == 1 || card.type == 2) heroes.push_back(card);
    ASSERT_EQ(rowCount(), static_cast<int>(heroes.size()));
    userinput::click(widget(deck.lblueberschrifft[1]));
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const demo::Card& a, const demo::Card& b) { return a.name < b.name; });
    for (int row = 0; row < rowCount(); ++row)
        EXPECT_TRUE(rowText(row).contains(name20(heroes[row]))) << rowText(row).toStdString();

    // A row shows its card's texts and picture.
    ASSERT_NO_FATAL_FAILURE(clickRow(1));
    const demo::Card& shown = heroes[1];
    EXPECT_EQ(widget<QLabel>(deck.cardPanel.lblName)->text().toStdString(),
              cp1252ToUtf8(shown.name));
    EXPECT_EQ(widget<QLabel>(deck.cardPanel.lblGFBeschreibung)->text().toStdString(),
              cp1252ToUtf8(shown.gfText));
    const PicturePtr picture = deck.cardPanel.picKarte.picture();
    ASSERT_EQ(picture->width, 190);
    ASSERT_EQ(picture->height, 265);
    EXPECT_EQ(pixelsUnlikeTheBox(qtfront::toQImage(picture)), 0);
}

// A picture far larger than the box: the box shows its top left corner, pixel
// for pixel as a decode of the whole file shows it, from a picture kept at
// the size of the box.
TEST_F(DeckBuilderTest, ALargePictureShowsItsTopLeftCornerAsAWholeDecodeDoes) {
    const std::string id = std::to_string(cards[0].number);
    const QByteArray bytes = demo::patternPictureFile(1500, 2000, "JPEG");
    folder.write("Karten/karte_" + id + ".jpg",
                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    clickCard(list(), id);
    const PicturePtr picture = deck.cardPanel.picKarte.picture();
    EXPECT_EQ(picture->width, 194);
    EXPECT_EQ(picture->height, 269);
    EXPECT_EQ(pixelsUnlikeTheBox(QImage::fromData(bytes)), 0);
}

// The rows' TABs jump to the list's tab stops, so that every column of a row
// stands under its heading.
TEST_F(DeckBuilderTest, TheColumnsOfEveryRowStandUnderTheirHeadings) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    const QFontMetrics metrics(list()->font());
    EXPECT_EQ(list()->font().family(), "Liberation Mono");
    EXPECT_NE(dynamic_cast<qtfront::TabStopDelegate*>(list()->itemDelegate()), nullptr);
    auto x = [](QWidget* w, QPoint at) { return w->mapToGlobal(at).x(); };
    int checked = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex index = list()->model()->index(row, 0);
        const QString tabbed = index.data(qtfront::kTabbedTextRole).toString();
        if (tabbed.count('\t') != 13) continue;  // a colour column is left out
        const std::vector<int> starts = qtfront::tabbedPieceStarts(tabbed, metrics);
        const QRect rowRect = list()->visualRect(index);
        // Where the first column stands against its heading, every column stands.
        int offset = 0;
        for (int k = 0; k < 14; ++k) {
            const Label& heading = deck.lblueberschrifft[k];
            // A caption with a leading blank starts one character before its column.
            const int blank = heading.caption().starts_with(' ') ? metrics.averageCharWidth() : 0;
            const int headingX = x(widget(heading), QPoint(blank, 0));
            const int columnX = x(list()->viewport(), rowRect.topLeft() + QPoint(starts[k], 0));
            if (k == 0) offset = columnX - headingX;
            EXPECT_NEAR(columnX - headingX, offset, 5) << "row " << row << ", column " << k;
        }
        EXPECT_LE(std::abs(offset), 8);
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

TEST_F(DeckBuilderTest, AltMReachesTheButtonBelowTheClientArea) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    int clicks = 0;
    deck.Command3.onClick = [&clicks] { ++clicks; };
    auto* button = widget<QPushButton>(deck.Command3);
    EXPECT_GE(button->y(), widget(deck.cmdExit)->parentWidget()->height());
    userinput::pressKey(Qt::Key_M, Qt::AltModifier);
    userinput::wait(300);  // the button's animated click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Application::get().focusedControl(), &deck.Command3);
    // Tab reaches it from "&Exit" too.
    deck.cmdExit.setFocus();
    userinput::pressKey(Qt::Key_Tab);
    EXPECT_EQ(Application::get().focusedControl(), &deck.Command3);
    EXPECT_EQ(clicks, 1);
}

// Tab goes round the window once; each option group is one stop, its checked
// option. The arrow keys move round the group and choose as a click does.
TEST_F(DeckBuilderTest, EachOptionGroupIsOneTabStopAndTheArrowKeysChooseInIt) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    const auto optionStops = [&] {
        std::vector<std::string> stops;
        deck.txtName.setFocus();
        userinput::settle();
        for (int presses = 0; presses < 40; ++presses) {
            userinput::pressKey(Qt::Key_Tab);
            const Control* focused = Application::get().focusedControl();
            if (focused == &deck.txtName) break;
            if (focused != nullptr && focused->kind() == ControlKind::OptionButton)
                stops.push_back(focused->name() + std::to_string(focused->index()));
        }
        return stops;
    };
    EXPECT_EQ(optionStops(), (std::vector<std::string>{"optDeck0", "optKarten0"}));

    const auto heroes = std::count_if(cards.begin(), cards.end(),
                                      [](const demo::Card& card) { return card.type <= 2; });
    const struct {
        int key;
        int chosen;
    } presses[] = {{Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1},   {Qt::Key_Left, 0},
                   {Qt::Key_Up, 6},   {Qt::Key_Down, 0},  {Qt::Key_Right, 1}};
    deck.cmdDetailInfo.setFocus();
    userinput::pressKey(Qt::Key_Tab);
    ASSERT_TRUE(deck.optKarten[0].hasFocus());
    for (const auto& press : presses) {
        SCOPED_TRACE(press.chosen);
        userinput::pressKey(press.key);
        EXPECT_TRUE(deck.optKarten[press.chosen].value());
        EXPECT_TRUE(deck.optKarten[press.chosen].hasFocus());
        EXPECT_TRUE(widget(deck.optKarten[press.chosen])->hasFocus());
    }
    // Its Click listed the heroes, and the group's stop is now "Helden".
    EXPECT_EQ(rowCount(), heroes);
    EXPECT_EQ(optionStops(), (std::vector<std::string>{"optDeck0", "optKarten1"}));
}

// A list that takes the focus without a selected row picks none, and shows
// the focus round its top row; so does an empty list.
TEST_F(DeckBuilderTest, AFocusedListWithoutASelectedRowShowsItsFocus) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    const struct {
        const ListBox& box;
        Control& before;
    } lists[] = {{deck.lstKartenliste, deck.Command2}, {deck.lstDeck, deck.optDeck[0]}};
    for (const auto& [box, before] : lists) {
        SCOPED_TRACE(box.name());
        auto* view = widget<QListView>(box);
        const QRect topRow(0, 0, view->viewport()->width(), view->fontMetrics().height());
        deck.txtName.setFocus();
        userinput::settle();
        const QImage unfocused = view->viewport()->grab(topRow).toImage();
        // Tab into the list from the control before it.
        before.setFocus();
        userinput::pressKey(Qt::Key_Tab);
        ASSERT_TRUE(view->hasFocus());
        EXPECT_EQ(box.listIndex(), -1);
        EXPECT_NE(view->viewport()->grab(topRow).toImage(), unfocused) << "the focus does not show";
    }
}

// A deck built with the mouse: double-clicks add and remove cards, only a hero
// becomes the leader, the counts and the strength follow; saved, emptied by
// "&Neu" and brought back by "&Laden".
TEST_F(DeckBuilderTest, BuildADeckByDoubleClicksSaveItAndLoadItAgain) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    for (const char* id : {"1001", "1024", "1024", "1007", "1024"}) doubleClickCard(list(), id);
    doubleClickCard(deckList(), "1024");
    const std::string sturmfalke = "1024;\tSturmfalke";
    EXPECT_EQ(deckRows(),
              (std::vector<std::string>{"1001;\tYsolde von Quelmark", "1007;\tHeilende Quelle",
                                        sturmfalke, sturmfalke}));
    // Weights 12, 2.8, 2.8 and 6: average 5.9.
    const std::vector<QString> built = {"4", "1", "1", "2", "147"};
    EXPECT_EQ(figures(), built);

    clickCard(deckList(), "1007");
    userinput::click(widget(deck.cmdAnfuehrer));
    EXPECT_EQ(messages.onlyPrompt(), "Nur Helden können zum Anführer gemacht werden."_cp);
    clickCard(deckList(), "1001");
    userinput::click(widget(deck.cmdAnfuehrer));
    EXPECT_EQ(deckRows().front(), "1001A;\tYsolde von Quelmark");
    const std::vector<std::string> withLeader = deckRows();

    userinput::click(widget(deck.txtName));
    userinput::type("Quellhüter");
    fileDialog.choose(folder.path("quellhueter"));
    userinput::click(widget(deck.cmdSpeichern));
    EXPECT_EQ(fileDialog.requests().back().fileName, "Quellh\xFCter.dec");
    ASSERT_TRUE(folder.exists("quellhueter.dec"));

    userinput::click(widget(deck.cmdNeu));
    EXPECT_EQ(deckList()->model()->rowCount(), 0);
    EXPECT_EQ(figures(), (std::vector<QString>{"0", "0", "0", "0", "0"}));
    EXPECT_TRUE(widget<QLineEdit>(deck.txtName)->text().isEmpty());

    fileDialog.choose(folder.path("quellhueter.dec"));
    userinput::click(widget(deck.cmdLaden));
    EXPECT_EQ(deckRows(), withLeader);
    EXPECT_EQ(figures(), built);
    EXPECT_EQ(widget<QLineEdit>(deck.txtName)->text(), "Quellhüter");
    EXPECT_EQ(messages.shown().size(), 1u);
}

// Adding, removing, the leader and a click on the option already checked
// change the deck list's rows in place: the widget shows the model's rows and
// no selected row afterwards, as after a rebuild of the list.
TEST_F(DeckBuilderTest, ADeckEditLeavesTheDeckListWithoutASelectedRow) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    for (const char* id : {"1024", "1001", "1007"}) doubleClickCard(list(), id);
    const struct {
        const char* selected;  // the deck row clicked first
        std::function<void()> edit;
    } edits[] = {
        {"1007", [&] { doubleClickCard(list(), "1024"); }},
        {"1024", [&] { userinput::click(widget(deck.Command1)); }},
        {"1001", [&] { userinput::click(widget(deck.cmdAnfuehrer)); }},
        {"1007", [&] { userinput::click(widget(deck.optDeck[0])); }},
    };
    for (const auto& [selected, edit] : edits) {
        clickCard(deckList(), selected);
        ASSERT_TRUE(deckList()->selectionModel()->hasSelection());
        edit();
        userinput::settle();
        std::vector<std::string> modelRows;
        for (int row = 0; row < deck.lstDeck.listCount(); ++row)
            modelRows.push_back(deck.lstDeck.list(row));
        EXPECT_EQ(deckRows(), modelRows);
        EXPECT_EQ(deck.lstDeck.listIndex(), -1);
        EXPECT_FALSE(deckList()->selectionModel()->hasSelection());
    }
    EXPECT_EQ(deckRows(),
              (std::vector<std::string>{"1001A;\tYsolde von Quelmark", "1007;\tHeilende Quelle",
                                        "1024;\tSturmfalke"}));
    EXPECT_TRUE(messages.shown().empty());
}

// A deck holds at most 32,767 entries: every count of the deck windows shows
// all five digits in the font it is shown in, beside the controls around it.
TEST_F(DeckBuilderTest, EveryCountShowsAllItsDigits) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    userinput::click(widget(deck.cmdDetailInfo));
    frmDeckDetailInfo& view = frmDeckDetailInfo::instance();
    ASSERT_TRUE(view.isVisible());
    std::vector<Label*> counts = {&deck.Label25, &deck.Label26,       &deck.Label27,
                                  &deck.Label28, &deck.Label29,       &deck.Label30,
                                  &deck.Label31, &deck.lblDeckstaerke};
    for (int k = 0; k < view.lblAnzahlGeschlecht.count(); ++k)
        counts.push_back(&view.lblAnzahlGeschlecht[k]);
    for (Label* count : counts) {
        SCOPED_TRACE(count->name() + " " + std::to_string(count->index()));
        count->setCaption("32767");
        auto* shown = widget<QLabel>(*count);
        ASSERT_NE(shown, nullptr);
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()),
                  shown->contentsRect().width());
        for (const QWidget* beside :
             shown->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (beside == shown || !beside->isVisible() || qobject_cast<const QLabel*>(beside))
                continue;
            EXPECT_FALSE(beside->geometry().intersects(shown->geometry()))
                << beside->metaObject()->className();
        }
    }
}

// "Deck Detailinfo" opens the view inside the main window with the deck's
// statistic, and a heading sorts its rows; Alt+M opens the heading tool as a
// window of its own, "->" moves a heading, "Speichern" stores it, and the next
// deck builder places the heading there.
TEST_F(DeckBuilderTest, DetailViewAndHeadingTool) {
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    const std::vector<std::string> deckIds = {"1024", "1001", "1007", "1024"};
    for (const std::string& id : deckIds) doubleClickCard(list(), id);
    userinput::click(widget(deck.cmdDetailInfo));

    frmDeckDetailInfo& view = frmDeckDetailInfo::instance();
    ASSERT_TRUE(view.isVisible());
    auto* viewWindow = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(view));
    ASSERT_NE(viewWindow, nullptr) << "a child of the main window";
    EXPECT_EQ(viewWindow->windowTitle(), "Deck Detailinfo");
    EXPECT_EQ(viewWindow->minimumSize(), viewWindow->maximumSize()) << "a fixed border";
    EXPECT_FALSE(viewWindow->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Each distinct card counts once for its kind: element k - 1 for kind k, 20 for kind 0.
    std::vector<int> expected(21, 0);
    std::vector<demo::Card> inDeck;
    for (const demo::Card& card : cards)
        if (std::find(deckIds.begin(), deckIds.end(), std::to_string(card.number)) !=
            deckIds.end()) {
            ++expected[card.kind == 0 ? 20 : card.kind - 1];
            inDeck.push_back(card);
        }
    ASSERT_EQ(inDeck.size(), 3u);
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(widget<QLabel>(view.lblAnzahlGeschlecht[k])->text(),
                  QString::number(expected[static_cast<std::size_t>(k)]))
            << "element " << k;

    // "Name" sorts the rows by the cards' names, copies together.
    auto* viewList = widget<QListView>(view.lstKartenliste);
    ASSERT_EQ(viewList->model()->rowCount(), 4);
    userinput::click(widget(view.lblueberschrifft[1]));
    std::stable_sort(inDeck.begin(), inDeck.end(),
                     [](const demo::Card& a, const demo::Card& b) { return a.name < b.name; });
    std::vector<std::string> sorted;
    for (const demo::Card& card : inDeck)
        for (int copy = 0; copy < (card.number == 1024 ? 2 : 1); ++copy)
            sorted.push_back(std::to_string(card.number));
    std::vector<std::string> shown;
    for (int row = 0; row < viewList->model()->rowCount(); ++row)
        shown.push_back(
            fromQString(viewList->model()->index(row, 0).data().toString()).substr(0, 4));
    EXPECT_EQ(shown, sorted);

    // Alt+M in the deck builder.
    userinput::click(widget(deck.lblDeckstaerke));
    ASSERT_TRUE(userinput::waitUntilActive(frontEnd->windowOf(deck)));
    deck.lstDeck.setFocus();
    userinput::pressKey(Qt::Key_M, Qt::AltModifier);
    userinput::wait(300);  // the button's animated click
    frmMover& mover = frmMover::instance();
    ASSERT_TRUE(mover.isVisible());
    QWidget* moverWindow = frontEnd->windowOf(mover);
    ASSERT_NE(moverWindow, nullptr);
    EXPECT_TRUE(moverWindow->isWindow());
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(moverWindow), nullptr) << "outside the main window";
    EXPECT_EQ(moverWindow->windowTitle(), "Mover");
    EXPECT_NE(moverWindow->minimumSize(), moverWindow->maximumSize()) << "a sizable border";

    // "->" three times moves "Nummer" by 30 twips, two pixels.
    QWidget* nummer = widget(deck.lblueberschrifft[0]);
    const int x = nummer->x();
    for (int press = 0; press < 3; ++press) userinput::click(widget(mover.Command3));
    EXPECT_EQ(deck.lblueberschrifft[0].left(), 90);
    EXPECT_EQ(nummer->x(), x + 2);
    EXPECT_EQ(widget(view.lblueberschrifft[0])->x(), qtfront::toPixels(105)) << "the view's stay";
    userinput::click(widget(mover.Command4));
    EXPECT_TRUE(folder.read("ueberschrift.txt").starts_with(" 90\r\n 840\r\n"));

    // A new deck builder places the heading where it was stored.
    messages.answer(MsgResult::Yes);
    userinput::click(widget(deck.cmdExit));
    ASSERT_FALSE(deck.isLoaded());
    ASSERT_NO_FATAL_FAILURE(openFromTheMenu());
    EXPECT_EQ(deck.lblueberschrifft[0].left(), 90);
    EXPECT_EQ(widget(deck.lblueberschrifft[0])->x(), x + 2);
    EXPECT_TRUE(moverWindow->isVisible()) << "the tool stays open";
}
