// Message boxes, the file dialog's start and the text conversions at the
// widget boundary.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <functional>

#include "front_end_fixture.h"
#include "platform/filesystem.h"
#include "platform/forms/common_dialog.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "qt/file_dialog_host.h"
#include "qt/text_conversion.h"
#include "support/temp_program_folder.h"
#include "test_windows.h"

using namespace platform;

using HostsTest = FrontEndTest;

namespace {

// The German label of the catch-all filter. The file dialog appends it after any command's own
// patterns, so every expected filter list below ends with it.
const QString kAllFiles = "Alle Dateien (*)";

// Runs `step` with the real modal dialog of this type once it is up.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> step) {
    // A zero-delay single shot fires only once an event loop runs, which here is the modal loop of
    // the dialog the caller opens right afterwards. whenShown must therefore be called before the
    // show call, not after it.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // If no modal widget of the expected type is up, the failure is recorded and any other
        // modal widget is closed, so the caller's blocking show call returns instead of hanging.
        if (dialog == nullptr) {
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " came up";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        step(*dialog);
    });
}

// Clicks the dialog's "Öffnen" or "Speichern".
void pressAccept(QFileDialog& dialog) {
    // The accept button is found by its role rather than by its text, so the same helper presses
    // "Öffnen" in open mode and "Speichern" in save mode.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // In this void helper a failed ASSERT returns only from pressAccept, not from the test.
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) return button->click();
    ADD_FAILURE() << "the dialog has no accept button";
}

}  // namespace

TEST_F(HostsTest, AYesNoQuestionIsARealGermanMessageBoxWithYesAsDefault) {
    // The fixture's front end is destroyed before the new one is made, so only one front end is
    // alive when the question is asked.
    frontEnd.reset();
    frontEnd = std::make_unique<QtFrontEnd>();  // its own message boxes, not scripted ones
    QString title, text, yes, no, defaultButton;
    // The inspection is queued before msgBox blocks. It reads the box while the box is modal, then
    // clicks Yes so that msgBox can return.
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
    // Button texts may carry an ampersand mnemonic, so it is stripped before comparing.
    EXPECT_EQ(yes.remove('&'), "Ja");
    EXPECT_EQ(no.remove('&'), "Nein");
    EXPECT_EQ(defaultButton.remove('&'), "Ja");
}

// Each case splits the request's file name into start folder and proposed name. A wildcard name
// yields no proposed name and, when no filter is given, becomes the filter itself.
TEST(FileDialogStart, ReadsFolderNameAndPatternsFromTheRequest) {
    struct Case {
        std::string fileName, filter;
        QString folder, name;
        QStringList filters;
    };
    // Traced cases: in the first, backslashes become slashes and the folder keeps its trailing
    // slash. In the second, with no filter, the pattern's semicolons become blanks in a single
    // filter. A plain name keeps its surrounding blanks. With neither filter nor pattern, only
    // kAllFiles is left.
    const Case cases[] = {
        {"/spiel\\Spieldaten\\Abenteuer\\*.adv",
         "*.adv",
         "/spiel/Spieldaten/Abenteuer/",
         "",
         {"*.adv", kAllFiles}},
        {"*.dec;*.eig;*.geg", "", "", "", {"*.dec *.eig *.geg", kAllFiles}},
        {"Mein Deck.dec", "*.dec", "", "Mein Deck.dec", {"*.dec", kAllFiles}},
        {" Mein Deck .eig", "*.eig", "", " Mein Deck .eig", {"*.eig", kAllFiles}},
        {"/decks/Käse.eig"_cp, "", "/decks/", QString::fromUtf8("Käse.eig"), {kAllFiles}},
        {"", "", "", "", {kAllFiles}},
    };
    for (const Case& c : cases) {
        const qtfront::FileDialogStart start =
            qtfront::fileDialogStart({FileDialogMode::Open, c.fileName, c.filter, nullptr});
        // Streaming the request's file name names the failing case in the output.
        EXPECT_EQ(start.folder, c.folder) << c.fileName;
        EXPECT_EQ(start.name, c.name) << c.fileName;
        EXPECT_EQ(start.filters, c.filters) << c.fileName;
    }
}

// The name a save command proposes stands in the real dialog as given, the
// blanks around a deck's name included.
TEST_F(HostsTest, TheSaveDialogProposesTheNameAsGiven) {
    platform::CommonDialog& dialog = frmWidgetProbe::instance().CommonDialog1;
    dialog.setFileName(" Mein Deck .dec");
    dialog.setFilter("*.dec");
    QString proposed;
    whenShown<QFileDialog>([&](QFileDialog& shown) {
        // The name field is looked up by object name. If it is not found, proposed stays empty and
        // the check below fails instead of crashing.
        auto* name = shown.findChild<QLineEdit*>("fileNameEdit");
        if (name != nullptr) proposed = name->text();
        shown.reject();
    });
    dialog.showSave();
    EXPECT_EQ(proposed, " Mein Deck .dec");
}

// A window's file dialog, shown for real: the picker after an adventure was
// loaded keeps the adventure's filter, and every file can still be listed.
TEST_F(HostsTest, TheFileDialogAlwaysOffersAllFilesAfterTheCommandsFilter) {
    frmWidgetProbe& form = frmWidgetProbe::instance();
    platform::CommonDialog& dialog = form.CommonDialog1;
    // The filter names only adventures. The real dialog must still list kAllFiles after it.
    dialog.setFilter("*.adv");
    QStringList offered;
    whenShown<QFileDialog>([&](QFileDialog& shown) {
        offered = shown.nameFilters();
        shown.reject();
    });
    dialog.showOpen();
    EXPECT_EQ(offered, (QStringList{"*.adv", kAllFiles}));
}

// The dialog speaks German whatever the machine's locale (here "C"): its own
// texts, the sizes, types and dates of the files. Once the files are listed,
// every column shows them uncut, side by side.
TEST_F(HostsTest, TheFileDialogShowsItsFilesInGermanAndEveryColumnUncut) {
    // Three entries are written: a 123456-byte adventure, a one-byte image, and a subfolder
    // created by writing a file into it. The subfolder's own row has an empty size, and the file
    // inside it is not listed.
    harness::TempProgramFolder folder;
    folder.write("Abenteuer/Die Quelle von Düsterwald.adv"_cp, std::string(123456, 'x'));
    folder.write("Abenteuer/karte_1001.jpg", "x");
    folder.write("Abenteuer/Bilder/leer.txt", "");
    // The fixed time is built in local time and set on every listed entry, the folder included.
    // This way the date column's expected text does not depend on when the test runs.
    const auto modified = std::chrono::sys_seconds(std::chrono::seconds(
        QDateTime(QDate(2024, 3, 5), QTime(14, 7)).toSecsSinceEpoch()));  // local time
    for (const char* name : {"Die Quelle von Düsterwald.adv", "karte_1001.jpg", "Bilder"})
        std::filesystem::last_write_time(nativePath(folder.path("Abenteuer/")) / name,
                                         std::chrono::file_clock::from_sys(modified));
    frmWidgetProbe& form = frmWidgetProbe::instance();
    // The trailing "*" makes the file name a pattern, so the dialog starts in Abenteuer without a
    // proposed name.
    form.CommonDialog1.setFileName(folder.path() + "/Abenteuer/*");

    QStringList labels, buttons, headings;
    std::vector<QStringList> rows;
    QStringList cutColumns;
    int columnsWidth = 0, shownWidth = 0;
    whenShown<QFileDialog>([&](QFileDialog& shown) {
        auto* details = shown.findChild<QTreeView*>("treeView");
        ASSERT_NE(details, nullptr);
        const QAbstractItemModel* files = details->model();
        QElapsedTimer waited;
        waited.start();
        // The listing fills in asynchronously. The loop polls in 10 ms steps until three rows are
        // there and gives up after ten seconds, so a stuck listing fails the row check instead of
        // hanging.
        while (files->rowCount(details->rootIndex()) < 3 && waited.elapsed() < 10000)
            userinput::wait(10);
        userinput::wait(50);  // the fit follows the listing
        for (const QLabel* label : shown.findChildren<QLabel*>()) labels << label->text();
        for (const QPushButton* button : shown.findChildren<QPushButton*>())
            buttons << button->text().remove('&');
        const QHeaderView* header = details->header();
        // sizeHintForColumn is called through QAbstractItemView, where it is public. Virtual
        // dispatch still runs the tree view's own version.
        for (int column = 0; column < header->count(); ++column) {
            headings << files->headerData(column, Qt::Horizontal).toString();
            // Each text of a column fits the column's width.
            if (static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column) >
                header->sectionSize(column))
                cutColumns << headings.back();
        }
        // The row order is whatever the model gives, which is why the rows are sorted before they
        // are compared.
        for (int row = 0; row < files->rowCount(details->rootIndex()); ++row) {
            QStringList texts;
            for (int column = 0; column < header->count(); ++column)
                texts << files->index(row, column, details->rootIndex()).data().toString();
            rows.push_back(texts);
        }
        // The header's length is the sum of all section widths. If it does not exceed the viewport
        // width, every column is visible side by side without scrolling.
        columnsWidth = header->length();
        shownWidth = details->viewport()->width();
        shown.reject();
    });
    form.CommonDialog1.showOpen();

    EXPECT_TRUE(labels.contains("Suchen in:")) << labels.join(", ").toStdString();
    EXPECT_TRUE(labels.contains("Dateien des Typs:"));
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("Öffnen")));
    EXPECT_TRUE(buttons.contains("Abbrechen"));
    EXPECT_EQ(headings, (QStringList{"Name", QString::fromUtf8("Größe"), "Typ",
                                     QString::fromUtf8("Änderungsdatum")}));
    std::sort(rows.begin(), rows.end());
    // 123456 bytes / 1024 = 120.5625 KiB, shown with two decimals and a German decimal comma.
    // "Bilder" sorts first and "karte_1001.jpg" last, because QStringList compares its texts
    // lexicographically.
    EXPECT_EQ(rows, (std::vector<QStringList>{
                        {"Bilder", "", "Verzeichnis", "05.03.24 14:07"},
                        {QString::fromUtf8("Die Quelle von Düsterwald.adv"), "120,56 KiB",
                         "Einfaches Textdokument", "05.03.24 14:07"},
                        {"karte_1001.jpg", "1 Bytes", "JPEG-Bild", "05.03.24 14:07"},
                    }));
    EXPECT_TRUE(cutColumns.isEmpty()) << cutColumns.join(", ").toStdString();
    EXPECT_LE(columnsWidth, shownWidth) << "the columns do not fit side by side";
}

// A command that names no folder (the deck builder's "*.dec;*.eig;*.geg", the
// status window's "*.var") opens the dialog in the program folder, then where
// the last file was chosen. What Qt's dialog remembers of itself stays out of
// the user's configuration.
TEST_F(HostsTest, ADialogWithoutAFolderStartsInTheProgramFolderThenAtTheLastChoice) {
    harness::TempProgramFolder folder;
    folder.write("Spieldaten/Abenteuer/wald.dec", "x");
    platform::CommonDialog& dialog = frmWidgetProbe::instance().CommonDialog1;
    // Shows the dialog for a pattern and records the folder it opened in. It then cancels when
    // choose is empty, or else selects choose and accepts. A cancel surfaces as RuntimeError from
    // showOpen; it is caught so the lambda can still return what it saw.
    const auto startsIn = [&dialog](const std::string& pattern, const QString& choose) {
        QString started;
        whenShown<QFileDialog>([&](QFileDialog& shown) {
            started = shown.directory().absolutePath();
            if (choose.isEmpty()) return shown.reject();
            shown.selectFile(choose);
            pressAccept(shown);
        });
        dialog.setFileName(pattern);
        try {
            dialog.showOpen();
        } catch (const platform::RuntimeError&) {
            // the cancel
        }
        return started;
    };
    const QString programFolder = QString::fromStdString(folder.path());
    const QString decks = programFolder + "/Spieldaten/Abenteuer";
    // The first pattern-only call starts in the program folder. Choosing wald.dec sets the
    // dialog's file name and becomes the last choice, so the second call starts in the decks
    // folder.
    EXPECT_EQ(startsIn("*.dec;*.eig;*.geg", decks + "/wald.dec"), programFolder);
    EXPECT_EQ(dialog.fileName(), folder.path("Spieldaten/Abenteuer/wald.dec"));
    EXPECT_EQ(startsIn("*.var", ""), decks);

    // This user-scope QSettings under "QtProject" is where Qt's file dialog keeps its own state.
    // Its file must lie outside the generic user configuration location.
    const QString settings = QSettings(QSettings::UserScope, "QtProject").fileName();
    EXPECT_FALSE(settings.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)))
        << settings.toStdString();
}

// A name is used exactly as chosen. One that the program's single-byte text
// cannot hold is refused with a message while the dialog stays open.
TEST_F(HostsTest, TheFileDialogRefusesNamesTheProgramCannotHold) {
    harness::TempProgramFolder folder;
    frmWidgetProbe& form = frmWidgetProbe::instance();
    platform::CommonDialog& dialog = form.CommonDialog1;
    // The dialog saves into an empty temporary folder, so the directory listing at the end shows
    // only what was written.
    dialog.setFileName(folder.path() + "/*.adv");
    QStringList refusals;
    // The message-box step is registered before pressing accept, because the refusal box comes up
    // modally inside the click. Once the box is accepted, the file dialog must still be open.
    const auto chooseRefused = [&](QFileDialog& shown, const QString& name) {
        shown.selectFile(name);
        whenShown<QMessageBox>([&](QMessageBox& box) {
            refusals << box.text();
            EXPECT_EQ(box.windowTitle(), "quelAbenteuer");
            box.accept();
        });
        pressAccept(shown);
        EXPECT_TRUE(shown.isVisible()) << name.toStdString();
    };
    whenShown<QFileDialog>([&](QFileDialog& shown) {
        // All three names contain letters that the program's single-byte text cannot hold, so each
        // must be refused. "Käse.adv" can be held, so it is accepted and closes the dialog.
        for (const char* name : {"świat.adv", "čas.adv", "řas.adv"})
            chooseRefused(shown, QString::fromUtf8(name));
        shown.selectFile(QString::fromUtf8("Käse.adv"));
        pressAccept(shown);
    });
    dialog.showSave();
    // The ASSERT stops the test before refusals is indexed if fewer than three came.
    ASSERT_EQ(refusals.size(), 3);
    // The first refusal quotes the whole name in German quotation marks. The second check only
    // requires the offending letter to appear.
    EXPECT_TRUE(refusals[0].contains(QString::fromUtf8("„świat.adv“")))
        << refusals[0].toStdString();
    EXPECT_TRUE(refusals[1].contains(QString::fromUtf8("č"))) << refusals[1].toStdString();

    EXPECT_EQ(dialog.fileName(), folder.path() + "/Käse.adv"_cp);
    // The file is written through the program's writer and the folder's native names are then
    // listed. This checks that the stored single-byte name maps back to "Käse.adv" on disk and
    // that the refused attempts left no files.
    platform::TextFileWriter writer(dialog.fileName());
    writer.writeLine("Abenteuer");
    writer.close();
    std::vector<std::string> written;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::nativePath(folder.path())))
        written.push_back(entry.path().filename().native());
    EXPECT_EQ(written, std::vector<std::string>{"Käse.adv"});
}

TEST(TextConversion, LineBreaksAndCaretPositionsMatchBetweenModelAndWidget) {
    const std::string model = "ab\r\nc\rd\ne\r\r\nf";
    EXPECT_EQ(qtfront::toDisplayText(model), "ab\nc\nd\ne\nf");
    // Model position -> widget position, and back for the starts of characters.
    const std::pair<int, int> positions[] = {{0, 0}, {2, 2}, {4, 3},  {5, 4},
                                             {6, 5}, {8, 7}, {12, 9}, {13, 10}};
    // Worked trace of "ab\r\nc\rd\ne\r\r\nf" (13 bytes): CR LF, a lone CR and a lone LF each
    // become one LF. 'c' moves from model position 4 to display position 3, and 'f' from 12 to 9.
    // The end position 13 maps to 10.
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
    // In this row each tab comes out as four blanks and the trailing CR LF as two blanks.
    EXPECT_EQ(qtfront::toListRowText("1234\tName\tX\r\n"), "1234    Name    X  ");
}
