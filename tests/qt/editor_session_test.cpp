// The adventure editor in the real widgets: opened from the main window's menu,
// an adventure loaded, edited by mouse and keyboard, saved under a new name and
// loaded again.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>

#include "adventure/adventure_file.h"
#include "adventure/editor_artwork.h"
#include "editor_fixture.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "qt/text_conversion.h"
#include "shell/modMain.h"

using namespace platform;
using qtfront::toQString;

namespace {

typAbschnitt sectionOf(int32_t number, std::string heading, std::string story) {
    typAbschnitt section;
    section.Nummer = number;
    section.Ueberschrift = std::move(heading);
    section.Story = std::move(story);
    section.Flag = "0";
    section.ZielA = section.ZielB = section.ZielC = section.ZielD = "0";
    section.ZielWeiter = "0";
    section.Belohnung1 = section.Belohnung2 = section.Belohnung3 = "0";
    section.Belohnung4 = section.Belohnung5 = section.Belohnung6 = "0";
    return section;
}

// Three sections, written in another order than the list sorts them.
std::vector<typAbschnitt> demoSections() {
    typAbschnitt gate = sectionOf(1000, "Am Tor", "Du stehst vor dem Tor.\r\nEs ist Nacht.");
    gate.AuswahlA = "Hinein";
    gate.ZielA = "1010";
    gate.Kommentar = "Anfang";
    typAbschnitt bridge = sectionOf(1010, "Die Halle", "Eine kalte Halle.");
    bridge.ZielWeiter = "1020";
    typAbschnitt duel = sectionOf(1020, "Der Wächter"_cp, "Er zieht sein Schwert.");
    duel.Spielerdeck = "held.dec";
    duel.Gegnerdeck = "waechter.geg";
    duel.Schwierigkeit = 2;
    duel.Verhalten = 1;
    duel.Belohnung1 = "1002";
    duel.ZielWeiter = "Ende";
    duel.Endtyp = 1;
    return {gate, duel, bridge};
}

void writeAdventure(const std::string& path, const std::vector<typAbschnitt>& sections) {
    writeAdventureFile(path, {.name = "Die Quelle",
                              .description = "Ein kurzes Abenteuer.\r\nZum Testen.",
                              .sections = sections,
                              .notes = "Noch zu tun: Karte zeichnen"});
}

}  // namespace

class EditorSessionTest : public EditorTest {};

TEST_F(EditorSessionTest, TheToolsMenuOpensTheEditorAsAChildOfTheFrame) {
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());

    auto* sub = qobject_cast<QMdiSubWindow*>(frontEnd->windowOf(editor));
    ASSERT_NE(sub, nullptr);
    QMdiArea* area = frontEnd->mdiArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->window(), frontEnd->windowOf(main));
    EXPECT_TRUE(area->subWindowList().contains(sub));
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(caption(), "Abenteuer Generator v1.0");
    EXPECT_EQ(widget<QPushButton>(editor.cmdLaden)->text(), "Abenteuer &laden");

    // The reward lists came from the catalogue in the program folder.
    auto* rewards = widget<QComboBox>(editor.cboBelohnung6);
    ASSERT_EQ(rewards->count(), 3);
    EXPECT_EQ(rewards->itemText(0), "");
    EXPECT_EQ(rewards->itemText(1), "Adler");
    EXPECT_EQ(rewards->itemText(2), "Schildwall");
    EXPECT_EQ(widget<QListView>(editor.lstKnoten)->model()->rowCount(), 0);
}

// The page panel lies below the editor's visible area: the window's paint
// leaves its parchment undrawn, and once the panel is shown it shows the
// same picture as a parchment drawn at once.
TEST_F(EditorSessionTest, ThePagePanelDrawsItsParchmentWhenItIsFirstShown) {
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    userinput::settle();
    EXPECT_NE(editor.Picture1.undrawnPicture(), nullptr) << "drawn while out of sight";
    QWidget* panel = widget(editor.Picture1);
    ASSERT_NE(panel, nullptr);
    const QImage drawnWhenShown = panel->grab().toImage();
    EXPECT_EQ(editor.Picture1.undrawnPicture(), nullptr);

    const PicturePtr drawnAtOnce = parchmentPicture(630, 427);
    editor.Picture1.setPicture(drawnAtOnce);
    editor.Image1.setPicture(drawnAtOnce);
    userinput::settle();
    EXPECT_TRUE(drawnWhenShown == panel->grab().toImage());
}

// Catalogue files whose names are in another encoding (as unpacked from an
// old archive) or hold characters outside Windows-1252 are read like any other.
TEST_F(EditorSessionTest, TheEditorReadsCatalogueFilesWhateverTheirNames) {
    const struct {
        const char* nativeName;
        const char* card;
    } files[] = {
        {"k\xE4rten.txt", "1003\t1\t2\t1\tBergkristall\t5"},
        {"\xC4rger.txt", "1004\t1\t2\t1\tDornenhecke\t5"},
        {"świat.txt", "1005\t1\t2\t1\tNebelkr\xE4he\t5"},
    };
    for (const auto& file : files) {
        std::ofstream out(nativePath(folder.path("Spieldaten/Karten")) / file.nativeName,
                          std::ios::binary);
        out << "Kopf eins\r\nKopf zwei\r\n" << fctZeileUmwandeln(file.card) << "\r\n";
    }
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    EXPECT_TRUE(messages.shown().empty());
    auto* rewards = widget<QComboBox>(editor.cboBelohnung1);
    ASSERT_NE(rewards, nullptr);
    QStringList names;
    for (int row = 0; row < rewards->count(); ++row) names << rewards->itemText(row);
    EXPECT_EQ(names, (QStringList{"", "Adler", "Bergkristall", "Dornenhecke",
                                  QString::fromUtf8("Nebelkrähe"), "Schildwall"}));
}

// The widgets of the tab pages behind the one in front are made when their
// page first comes to the front. They show the section as it stands then,
// and Tab walks them in the design's order.
TEST_F(EditorSessionTest, ThePagesBehindTheOneInFrontGetTheirWidgetsWhenShown) {
    const std::string demoPath = folder.path("Spieldaten/Abenteuer/quelle.adv");
    writeAdventure(demoPath, demoSections());
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    QWidget* window = frontEnd->windowOf(editor);
    const auto comboWidgets = [&] { return window->findChildren<QComboBox*>().size(); };
    EXPECT_EQ(comboWidgets(), 2) << "only \"Das Textfeld enthält\" and \"Weiter bei\" are in view";
    loadThroughTheDialog(demoPath);
    clickRow(2);
    ASSERT_EQ(editor.intAktuelleNummer, 1020);
    EXPECT_EQ(comboWidgets(), 2);

    ASSERT_NO_FATAL_FAILURE(clickPage("Kampfdaten"));
    EXPECT_EQ(comboWidgets(), 10);
    auto* reward = widget<QComboBox>(editor.cboBelohnung1);
    EXPECT_TRUE(reward->isVisible());
    EXPECT_EQ(reward->count(), 3);
    EXPECT_EQ(reward->currentText(), "Schildwall");
    EXPECT_EQ(widget<QComboBox>(editor.cboBelohnung2)->currentIndex(), 0);
    EXPECT_EQ(widget<QLineEdit>(editor.txtSpielerdeck)->text(), "held.dec");
    EXPECT_EQ(widget<QComboBox>(editor.cboSchwierigkeit)->currentText(), "3");
    EXPECT_EQ(widget<QComboBox>(editor.cboVerhalten)->currentText(), "Ausgeglichen");

    userinput::click(widget(editor.txtSpielerdeck));
    const platform::Control* walk[] = {
        &editor.cmdSpielerdeck,   &editor.txtGegnerdeck, &editor.cmdGegnerdeck,
        &editor.cboSchwierigkeit, &editor.cboVerhalten,  &editor.cboBelohnung1,
        &editor.cboBelohnung2,    &editor.cboBelohnung3, &editor.cboBelohnung4,
        &editor.cboBelohnung5,    &editor.cboBelohnung6, &editor.txtMedaillen};
    for (const platform::Control* next : walk) {
        userinput::pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(*next)) << next->name();
    }
    EXPECT_EQ(record(1020).Belohnung1, "1002");
}

TEST_F(EditorSessionTest, LoadClickEditSaveUnderANewNameAndLoadItAgain) {
    const std::string demoPath = folder.path("Spieldaten/Abenteuer/quelle.adv");
    writeAdventure(demoPath, demoSections());
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());

    // Load: the rows come sorted, the first is shown, the caption names the file.
    loadThroughTheDialog(demoPath);
    ASSERT_EQ(fileDialog.requests().size(), 1u);
    EXPECT_EQ(fileDialog.requests()[0].mode, FileDialogMode::Open);
    EXPECT_EQ(fileDialog.requests()[0].filter, "*.adv");
    EXPECT_EQ(caption(), "Abenteuer Generator v1.0, Abenteuer: " + toQString(demoPath));
    ASSERT_EQ(widget<QListView>(editor.lstKnoten)->model()->rowCount(), 3);
    EXPECT_TRUE(rowText(0).startsWith("1000; Anfang"));
    EXPECT_TRUE(rowText(1).startsWith("1010; "));
    EXPECT_TRUE(rowText(2).startsWith("1020; "));
    EXPECT_EQ(widget<QLineEdit>(editor.txtUeberschrift)->text(), "Am Tor");
    EXPECT_EQ(widget<QLineEdit>(editor.txtAbenteuerName)->text(), "Die Quelle");

    // A click on a row shows that section in every page of the window.
    clickRow(2);
    EXPECT_EQ(editor.intAktuelleNummer, 1020);
    EXPECT_EQ(widget<QLineEdit>(editor.txtUeberschrift)->text(), QString::fromUtf8("Der Wächter"));
    EXPECT_EQ(widget<QPlainTextEdit>(editor.txtStory)->toPlainText(), "Er zieht sein Schwert.");
    EXPECT_EQ(widget<QLineEdit>(editor.txtSpielerdeck)->text(), "held.dec");
    EXPECT_EQ(widget<QComboBox>(editor.cboBelohnung1)->currentText(), "Schildwall");
    EXPECT_EQ(widget<QComboBox>(editor.cboVerhalten)->currentText(), "Ausgeglichen");
    EXPECT_EQ(widget<QComboBox>(editor.cboWeiter)->currentText(), "Ende");

    // Edit section 1010: a new heading, a line added to the story; each value
    // is committed when the focus leaves its box.
    clickRow(1);
    EXPECT_EQ(editor.intAktuelleNummer, 1010);
    userinput::click(widget(editor.txtUeberschrift));
    userinput::pressKey(Qt::Key_A, Qt::ControlModifier);
    userinput::type(QString::fromUtf8("  Die Brücke  "));
    EXPECT_EQ(record(1010).Ueberschrift, "Die Halle");  // not yet: the box still has the focus
    userinput::click(widget(editor.txtStory));
    EXPECT_EQ(record(1010).Ueberschrift, "Die Brücke"_cp);
    EXPECT_EQ(editor.lblUeberschrift.caption(), "Die Brücke"_cp);
    userinput::pressKey(Qt::Key_End, Qt::ControlModifier);
    userinput::pressKey(Qt::Key_Return);
    userinput::type("Unten rauscht der Fluss.");
    const std::string editedStory = "Eine kalte Halle.\r\nUnten rauscht der Fluss.";
    EXPECT_EQ(editor.txtStory.text(), editedStory);

    // Leaving the story by a click on another row commits it, rewrites its row
    // and then shows the clicked section.
    clickRow(0);
    EXPECT_EQ(record(1010).Story, editedStory);
    EXPECT_TRUE(rowText(1).startsWith("1010; "));
    EXPECT_TRUE(rowText(1).contains("Unten rauscht der Fluss."));
    EXPECT_EQ(editor.intAktuelleNummer, 1000);
    EXPECT_EQ(widget<QLineEdit>(editor.txtUeberschrift)->text(), "Am Tor");

    // Save under a new name: ".adv" is added, the file holds the loaded
    // adventure with exactly this edit, and the caption keeps the loaded path.
    fileDialog.choose(folder.path("Spieldaten/Abenteuer/bruecke"));
    userinput::click(widget(editor.cmdSpeichern));
    ASSERT_EQ(fileDialog.requests().size(), 2u);
    EXPECT_EQ(fileDialog.requests()[1].mode, FileDialogMode::Save);
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_TRUE(folder.exists("Spieldaten/Abenteuer/bruecke.adv"));
    std::vector<typAbschnitt> expected = demoSections();
    expected[2].Ueberschrift = "Die Brücke"_cp;
    expected[2].Story = editedStory;
    writeAdventure(folder.path("erwartet.adv"), expected);
    EXPECT_EQ(folder.read("Spieldaten/Abenteuer/bruecke.adv"), folder.read("erwartet.adv"));
    EXPECT_EQ(caption(), "Abenteuer Generator v1.0, Abenteuer: " + toQString(demoPath));

    // Load the new file and find the edit in the window.
    const std::string savedPath = folder.path("Spieldaten/Abenteuer/bruecke.adv");
    loadThroughTheDialog(savedPath);
    EXPECT_EQ(caption(), "Abenteuer Generator v1.0, Abenteuer: " + toQString(savedPath));
    ASSERT_EQ(widget<QListView>(editor.lstKnoten)->model()->rowCount(), 3);
    clickRow(1);
    EXPECT_EQ(editor.intAktuelleNummer, 1010);
    EXPECT_EQ(widget<QLineEdit>(editor.txtUeberschrift)->text(), QString::fromUtf8("Die Brücke"));
    EXPECT_EQ(widget<QPlainTextEdit>(editor.txtStory)->toPlainText(),
              "Eine kalte Halle.\nUnten rauscht der Fluss.");
    EXPECT_EQ(record(1010).Story, editedStory);
    EXPECT_TRUE(messages.shown().empty());
}
