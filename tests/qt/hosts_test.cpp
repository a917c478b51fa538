// Message boxes, the file dialog's start and the text conversions at the
// widget boundary.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "front_end_fixture.h"
#include "platform/text.h"
#include "qt/file_dialog_host.h"
#include "qt/text_conversion.h"

using namespace platform;

using HostsTest = FrontEndTest;

TEST_F(HostsTest, AYesNoQuestionIsARealGermanMessageBoxWithYesAsDefault) {
    frontEnd.reset();
    frontEnd = std::make_unique<QtFrontEnd>();  // its own message boxes, not scripted ones
    QString title, text, yes, no, defaultButton;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
        defaultButton = box->defaultButton()->text();
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(msgBox("Sind sie sicher?", MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(title, "quelAbenteuer");
    EXPECT_EQ(text, "Sind sie sicher?");
    EXPECT_EQ(yes.remove('&'), "Ja");
    EXPECT_EQ(no.remove('&'), "Nein");
    EXPECT_EQ(defaultButton.remove('&'), "Ja");
}

TEST(FileDialogStart, ReadsFolderNameAndPatternsFromTheRequest) {
    struct Case {
        std::string fileName, filter;
        QString folder, name;
        QStringList filters;
    };
    const Case cases[] = {
        {"/spiel\\Spieldaten\\Abenteuer\\*.adv",
         "*.adv",
         "/spiel/Spieldaten/Abenteuer/",
         "",
         {"*.adv"}},
        {"*.dec;*.eig;*.geg", "", "", "", {"*.dec *.eig *.geg"}},
        {"Mein Deck.dec", "*.dec", "", "Mein Deck.dec", {"*.dec"}},
        {"/decks/Käse.eig"_cp, "", "/decks/", QString::fromUtf8("Käse.eig"), {}},
        {"", "", "", "", {}},
    };
    for (const Case& c : cases) {
        const qtfront::FileDialogStart start =
            qtfront::fileDialogStart({FileDialogMode::Open, c.fileName, c.filter, nullptr});
        EXPECT_EQ(start.folder, c.folder) << c.fileName;
        EXPECT_EQ(start.name, c.name) << c.fileName;
        EXPECT_EQ(start.filters, c.filters) << c.fileName;
    }
}

TEST(TextConversion, LineBreaksAndCaretPositionsMatchBetweenModelAndWidget) {
    const std::string model = "ab\r\nc\rd\ne\r\r\nf";
    EXPECT_EQ(qtfront::toDisplayText(model), "ab\nc\nd\ne\nf");
    // Model position -> widget position, and back for the starts of characters.
    const std::pair<int, int> positions[] = {{0, 0}, {2, 2}, {4, 3},  {5, 4},
                                             {6, 5}, {8, 7}, {12, 9}, {13, 10}};
    for (const auto& [modelPos, shown] : positions) {
        EXPECT_EQ(qtfront::displayPosition(model, modelPos), shown) << modelPos;
        EXPECT_EQ(qtfront::modelPosition(model, shown), modelPos) << shown;
    }
    // The dropped CR of CR CR LF shows nowhere: the break is the CR LF after it.
    EXPECT_EQ(qtfront::displayPosition(model, 9), 8);
    EXPECT_EQ(qtfront::modelPosition(model, 8), 10);
    EXPECT_EQ(qtfront::fromDisplayText(QString::fromUtf8("Zeile 1\nÜber")),
              "Zeile 1\r\n"
              "Über"_cp);
    EXPECT_EQ(qtfront::toListRowText("1234\tName\tX\r\n"), "1234    Name    X  ");
}
