// Sections made, linked, renumbered and deleted in the real editor window and
// its new-section dialog, by mouse and keyboard; the adventure saved, cleared
// and loaded again.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStringList>

#include "adventure/frmNeuerAbschnitt.h"
#include "editor_fixture.h"
#include "platform/text.h"
#include "qt/text_conversion.h"

using namespace platform;
using qtfront::toQString;

namespace {

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int row = 0; row < combo->count(); ++row) items << combo->itemText(row);
    return items;
}

// Clicks into the box, selects everything in it and types over it.
void typeOver(QWidget* box, const QString& text) {
    userinput::click(box);
    userinput::pressKey(Qt::Key_A, Qt::ControlModifier);
    userinput::type(text);
}

}  // namespace

class EditorSectionsTest : public EditorTest {
  protected:
    // "Neuen &Abschnitt einfügen": the dialog comes up as a window of its own.
    void openNewSectionDialog() {
        userinput::click(widget(editor.cmdNeuerAbschnitt));
        ASSERT_TRUE(dialog.isLoaded());
        QWidget* window = frontEnd->windowOf(dialog);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(window), nullptr);
        EXPECT_NE(window, frontEnd->windowOf(main));
        EXPECT_EQ(window->windowTitle(), "Neuer Abschnitt");
        ASSERT_TRUE(userinput::waitUntilActive(window));
    }

    // Back in the editor after the dialog closed: a click activates its window.
    void backToTheEditor() {
        EXPECT_FALSE(dialog.isLoaded());
        ASSERT_TRUE(userinput::waitUntilActive(frontEnd->windowOf(editor)));
    }

    QString proposedNumber() { return widget<QLineEdit>(dialog.txtNummer)->text(); }
    QComboBox* headings() { return widget<QComboBox>(dialog.cboUeberschrift); }
    QString shownNumber() { return widget<QLineEdit>(editor.txtNummer)->text(); }

    frmNeuerAbschnitt& dialog = frmNeuerAbschnitt::instance();
};

TEST_F(EditorSectionsTest, CreateLinkRenumberDeleteSaveAndLoadAgain) {
    ASSERT_NO_FATAL_FAILURE(openEditorFromTheMenu());
    messages.answer(MsgResult::Yes);
    userinput::click(widget(editor.cmdNeuesAbenteuer));
    EXPECT_EQ(messages.onlyPrompt(), "Sind sie sicher?");
    EXPECT_EQ(shownNumber(), "1000");

    // First section: the number proposed above the field's 1000, a new heading
    // typed, "&OK" clicked.
    ASSERT_NO_FATAL_FAILURE(openNewSectionDialog());
    EXPECT_EQ(proposedNumber(), "1001");
    EXPECT_EQ(headings()->count(), 0);
    typeOver(headings()->lineEdit(), "Am Waldrand");
    typeOver(widget(dialog.txtStory), "Der Weg endet hier.");
    userinput::click(widget(dialog.cmdOK));
    ASSERT_NO_FATAL_FAILURE(backToTheEditor());
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(rowText(0), "1001; " + QString(15, ' ') + "; Der Weg endet hier.");
    EXPECT_EQ(shownNumber(), "1001");
    EXPECT_EQ(widget<QLineEdit>(editor.txtUeberschrift)->text(), "Am Waldrand");
    EXPECT_EQ(record(1001).Story, "Der Weg endet hier.");

    // Second section: the shown heading is offered and preset; another one is
    // typed, a comment too, and Enter in the comment presses "&OK".
    ASSERT_NO_FATAL_FAILURE(openNewSectionDialog());
    EXPECT_EQ(proposedNumber(), "1002");
    EXPECT_EQ(itemsOf(headings()), QStringList{"Am Waldrand"});
    EXPECT_EQ(headings()->currentText(), "Am Waldrand");
    typeOver(headings()->lineEdit(), "Die Lichtung");
    typeOver(widget(dialog.txtStory), QString::fromUtf8("Sonne fällt durch die Bäume."));
    typeOver(widget(dialog.txtKommentar), "Rast");
    userinput::pressKey(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(backToTheEditor());
    ASSERT_EQ(rowCount(), 2);
    EXPECT_TRUE(rowText(1).startsWith("1002; Rast           ; Sonne"));
    EXPECT_EQ(record(1002).Ueberschrift, "Die Lichtung");
    EXPECT_EQ(record(1002).Kommentar, "Rast");
    EXPECT_EQ(record(1002).Story, "Sonne fällt durch die Bäume."_cp);

    // Third section: the first section's heading picked from the drop-down.
    ASSERT_NO_FATAL_FAILURE(openNewSectionDialog());
    EXPECT_EQ(proposedNumber(), "1003");
    EXPECT_EQ(itemsOf(headings()), (QStringList{"Am Waldrand", "Die Lichtung"}));
    EXPECT_EQ(headings()->currentText(), "Die Lichtung");
    ASSERT_NO_FATAL_FAILURE(pickFromDropDown(headings(), "Am Waldrand"));
    EXPECT_EQ(headings()->currentText(), "Am Waldrand");
    typeOver(widget(dialog.txtStory), "Ein Bach.");
    userinput::click(widget(dialog.cmdOK));
    ASSERT_NO_FATAL_FAILURE(backToTheEditor());
    ASSERT_EQ(rowCount(), 3);
    EXPECT_EQ(editor.intAktuelleNummer, 1003);
    EXPECT_EQ(record(1003).Ueberschrift, "Am Waldrand");

    // Links: 1001 -> 1002 and 1002 -> 1003, each picked in "Zielabschnitt A:"
    // and stored when the focus leaves the list.
    auto* targetA = widget<QComboBox>(editor.cboA);
    ASSERT_NO_FATAL_FAILURE(clickRow(0));
    ASSERT_NO_FATAL_FAILURE(clickPage(QString::fromUtf8("Auswahlmöglichkeiten")));
    EXPECT_EQ(itemsOf(targetA), (QStringList{"0", "1001", "1002", "1003"}));
    ASSERT_NO_FATAL_FAILURE(pickFromDropDown(targetA, "1002"));
    EXPECT_EQ(record(1001).ZielA, "");
    typeOver(widget(editor.txtAuswahlA), "Zur Lichtung");
    EXPECT_EQ(record(1001).ZielA, "1002");
    ASSERT_NO_FATAL_FAILURE(clickRow(1));
    EXPECT_EQ(record(1001).AuswahlA, "Zur Lichtung");
    EXPECT_EQ(editor.intAktuelleNummer, 1002);
    ASSERT_NO_FATAL_FAILURE(pickFromDropDown(targetA, "1003"));
    userinput::click(widget(editor.txtAuswahlA));
    EXPECT_EQ(record(1002).ZielA, "1003");

    // Renumbering 1002 to 2002 when the number field is left: the rows are
    // rebuilt without comments, 2002 is selected, and the link to 1002 stays.
    typeOver(widget(editor.txtNummer), "2002");
    userinput::click(widget(editor.txtUeberschrift));
    EXPECT_EQ(editor.intAktuelleNummer, 2002);
    ASSERT_EQ(rowCount(), 3);
    EXPECT_EQ(rowText(0), "1001; Der Weg endet hier.");
    EXPECT_EQ(rowText(1), "1003; Ein Bach.");
    EXPECT_EQ(rowText(2), QString::fromUtf8("2002; Sonne fällt durch die Bäume."));
    EXPECT_EQ(editor.lstKnoten.listIndex(), 2);
    EXPECT_EQ(record(2002).Ueberschrift, "Die Lichtung");
    EXPECT_EQ(record(1001).ZielA, "1002");
    EXPECT_EQ(itemsOf(targetA), (QStringList{"0", "1001", "1003", "2002"}));

    // Deleting 1003 after the question; the first row is shown then.
    ASSERT_NO_FATAL_FAILURE(clickRow(1));
    messages.clear();
    messages.answer(MsgResult::Yes);
    userinput::click(widget(editor.cmdAbschnittLoeschen));
    EXPECT_EQ(messages.onlyPrompt(), "Den Abschnitt 1003 wirklich löschen?"_cp);
    ASSERT_EQ(rowCount(), 2);
    EXPECT_TRUE(rowText(0).startsWith("1001; "));
    EXPECT_TRUE(rowText(1).startsWith("2002; "));
    EXPECT_EQ(editor.intAnzahlAbschnitte, 2);
    EXPECT_EQ(editor.intAktuelleNummer, 1001);
    EXPECT_EQ(itemsOf(targetA), (QStringList{"0", "1001", "2002"}));

    // The player deck of 2002 picked with "..." on "Kampfdaten": the bare
    // name goes into the field and the section, the focus into the field.
    ASSERT_NO_FATAL_FAILURE(clickRow(1));
    ASSERT_NO_FATAL_FAILURE(clickPage("Kampfdaten"));
    fileDialog.choose(folder.path("Decks/wald.dec"));
    userinput::click(widget(editor.cmdSpielerdeck));
    EXPECT_EQ(fileDialog.unusedAnswers(), 0u);
    ASSERT_FALSE(fileDialog.requests().empty());
    EXPECT_EQ(fileDialog.requests().back().fileName, "*.dec");
    EXPECT_EQ(widget<QLineEdit>(editor.txtSpielerdeck)->text(), "wald.dec");
    EXPECT_EQ(record(2002).Spielerdeck, "wald.dec");
    EXPECT_EQ(QApplication::focusWidget(), widget(editor.txtSpielerdeck));

    // Name it, save it, clear the editor, and load the file again.
    ASSERT_NO_FATAL_FAILURE(clickPage("Abenteuer Info"));
    typeOver(widget(editor.txtAbenteuerName), "Der Wald");
    const std::string path = folder.path("Spieldaten/Abenteuer/wald.adv");
    fileDialog.choose(folder.path("Spieldaten/Abenteuer/wald"));
    userinput::click(widget(editor.cmdSpeichern));
    EXPECT_EQ(fileDialog.requests().back().mode, FileDialogMode::Save);
    ASSERT_TRUE(folder.exists("Spieldaten/Abenteuer/wald.adv"));
    messages.answer(MsgResult::Yes);
    userinput::click(widget(editor.cmdNeuesAbenteuer));
    ASSERT_EQ(rowCount(), 0);
    EXPECT_EQ(widget<QLineEdit>(editor.txtAbenteuerName)->text(), "");

    ASSERT_NO_FATAL_FAILURE(loadThroughTheDialog(path));
    EXPECT_EQ(caption(), "Abenteuer Generator v1.0, Abenteuer: " + toQString(path));
    EXPECT_EQ(widget<QLineEdit>(editor.txtAbenteuerName)->text(), "Der Wald");
    ASSERT_EQ(rowCount(), 2);
    EXPECT_TRUE(rowText(0).startsWith("1001; "));
    EXPECT_TRUE(rowText(1).startsWith("2002; Rast"));
    ASSERT_EQ(editor.intAnzahlAbschnitte, 2);
    const typAbschnitt& first = record(1001);
    EXPECT_EQ(first.Ueberschrift, "Am Waldrand");
    EXPECT_EQ(first.Story, "Der Weg endet hier.");
    EXPECT_EQ(first.ZielA, "1002");
    EXPECT_EQ(first.AuswahlA, "Zur Lichtung");
    const typAbschnitt& second = record(2002);
    EXPECT_EQ(second.Ueberschrift, "Die Lichtung");
    EXPECT_EQ(second.Kommentar, "Rast");
    EXPECT_EQ(second.Story, "Sonne fällt durch die Bäume."_cp);
    EXPECT_EQ(second.ZielA, "1003");
    EXPECT_EQ(second.Spielerdeck, "wald.dec");

    // The loaded section in the window's fields.
    ASSERT_NO_FATAL_FAILURE(clickRow(1));
    EXPECT_EQ(shownNumber(), "2002");
    EXPECT_EQ(widget<QLineEdit>(editor.txtUeberschrift)->text(), "Die Lichtung");
    EXPECT_EQ(widget<QLineEdit>(editor.txtKommentar)->text(), "Rast");
    EXPECT_EQ(widget<QLineEdit>(editor.txtSpielerdeck)->text(), "wald.dec");
    EXPECT_EQ(widget<QPlainTextEdit>(editor.txtStory)->toPlainText(),
              QString::fromUtf8("Sonne fällt durch die Bäume."));
    EXPECT_EQ(
        messages.prompts(),
        (std::vector<std::string>{"Den Abschnitt 1003 wirklich löschen?"_cp, "Sind sie sicher?"}));
    EXPECT_EQ(messages.unusedAnswers(), 0u);
}
