/*
 * Sets up and drives the adventure editor in the Qt front end. The constructor writes a two-card
 * catalogue and an empty adventure folder into the temporary program folder, and routes file
 * dialogs to the scripted one, all before a test opens the editor from the menu. The row helpers
 * work on the view of editor.lstKnoten, and record searches the editor's section array.
 * loadThroughTheDialog queues an answer before the click that asks for it.
 */
#include "editor_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <filesystem>

#include "platform/filesystem.h"
#include "qt/text_conversion.h"
#include "shell/modMain.h"
#include "tools_menu.h"

using namespace platform;

EditorTest::EditorTest() {
    // Two header lines, then card lines (number in field 0, name in field 4).
    std::string catalogue = "Kopf eins\r\nKopf zwei\r\n";
    // Each card line goes through fctZeileUmwandeln and ends in CRLF like the header lines; the
    // editor's reward lists later show these two names after an empty row.
    for (const char* card : {"1001\t1\t2\t1\tAdler\t5", "1002\t1\t3\t2\tSchildwall\t7"})
        catalogue += fctZeileUmwandeln(card) + "\r\n";
    folder.write("Spieldaten/Karten/karten.txt", catalogue);
    // Only the directory is made here; the tests save and load adventures inside it.
    std::filesystem::create_directories(nativePath(folder.path("Spieldaten/Abenteuer")));
    // From here on, each file the editor asks for is answered from fileDialog's queue.
    Application::get().setFileDialogHost(&fileDialog);
}

void EditorTest::openEditorFromTheMenu() {
    clickToolsMenuEntry(*frontEnd, main, 0, "&Abenteuer Generator");
    ASSERT_TRUE(editor.isLoaded());
    ASSERT_NE(frontEnd->windowOf(editor), nullptr);
}

void EditorTest::clickRow(int row) {
    auto* list = widget<QListView>(editor.lstKnoten);
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // A row scrolled out of view ends the helper with a fatal failure instead of clicking a point
    // that is not on the row.
    ASSERT_TRUE(list->viewport()->rect().contains(rect.center()));
    userinput::click(list->viewport(), rect.center());
}

QString EditorTest::rowText(int row) {
    auto* list = widget<QListView>(editor.lstKnoten);
    return list->model()->index(row, 0).data().toString();
}

int EditorTest::rowCount() {
    return widget<QListView>(editor.lstKnoten)->model()->rowCount();
}

void EditorTest::loadThroughTheDialog(const std::string& path) {
    fileDialog.choose(path);
    userinput::click(widget(editor.cmdLaden));
    // Nothing left over shows that the click did open a dialog and took the queued path.
    EXPECT_EQ(fileDialog.unusedAnswers(), 0u);
}

const typAbschnitt& EditorTest::record(int32_t number) {
    for (const typAbschnitt& section : *editor.arrAbschnitte)
        if (section.Nummer == number) return section;
    // A missing number is reported without stopping the test; the first section is returned so the
    // caller still gets a reference.
    ADD_FAILURE() << "no section " << number;
    return editor.arrAbschnitte->front();
}

QString EditorTest::caption() const {
    return frontEnd->windowOf(editor)->windowTitle();
}

void EditorTest::clickPage(const QString& caption) {
    auto* bar = widget(editor.tabSammel)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    int page = 0;
    while (page < bar->count() && bar->tabText(page) != caption) ++page;
    ASSERT_LT(page, bar->count()) << "no page " << caption.toStdString();
    const QPoint at = bar->tabRect(page).center();
    ASSERT_TRUE(bar->rect().contains(at));
    userinput::click(bar, at);
    ASSERT_EQ(editor.tabSammel.tab(), page);
}

void pickFromDropDown(QComboBox* combo, const QString& text) {
    // The option is filled in the way the combo paints itself, so the style reports where it draws
    // the arrow.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    userinput::click(combo, arrow.center());
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible()) << "the drop-down did not open";
    const int row = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(row, 0) << "no row " << text.toStdString();
    // The visible part of the row: a row may be wider than the list.
    const QRect shown = list->visualRect(list->model()->index(row, combo->modelColumn())) &
                        list->viewport()->rect();
    ASSERT_FALSE(shown.isEmpty()) << "row " << text.toStdString() << " out of sight";
    const QPoint at = shown.center();
    // The list ignores a release that comes within a double-click time of opening.
    userinput::wait(QApplication::doubleClickInterval() + 50);
    userinput::click(list->viewport(), at);
    // A closed list shows that the release was taken as a pick.
    ASSERT_FALSE(list->isVisible()) << "the drop-down stayed open";
}
