/*
 * Checks what the adventure editor holds right after it loads: an empty section table and list,
 * the fixed target rows, and six reward lists filled from every card file under Spieldaten/Karten.
 * Catalogue files are written through the fixture before open(), because the editor reads them
 * while loading. Sections are then put in with addSections and shown with show, as a user would
 * select them. rowsOf and itemsOf copy a list's rows, and for rewards the card number kept as item
 * data, so whole lists compare in one step. Some tests reload with unload() and open() to see that
 * each load starts again.
 */
#include <filesystem>

#include "editor_fixture.h"
#include "platform/filesystem.h"

using namespace harness;
using editor_test::cardLine;
using editor_test::section;

namespace {

// Copies each row's text from index 0 to listCount()-1, so a comparison sees the order the list
// itself keeps.
std::vector<std::string> rowsOf(const ListControl& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.listCount(); ++i) rows.push_back(list.list(i));
    return rows;
}

// Pairs each row's text with its item data; for reward lists the data is the card number, and the
// leading empty item carries 0.
std::vector<std::pair<std::string, int32_t>> itemsOf(const ListControl& list) {
    std::vector<std::pair<std::string, int32_t>> items;
    for (int i = 0; i < list.listCount(); ++i) items.emplace_back(list.list(i), list.itemData(i));
    return items;
}

}  // namespace

class EditorLoad : public EditorTest {};

// Two files feed one list sorted by name: after the empty item come Adler 1001, Ölfass 2002, Zwerg
// 1002 and Zwerg 2001. With no sections yet the target lists hold only the fixed row 0, and
// cboWeiter adds Ende.
TEST_F(EditorLoad, StartsEmptyWithFixedTargetsAndTheCatalogueInEveryRewardList) {
    writeCatalogue("karten1.txt", {cardLine("1002", "Zwerg"), cardLine("1001", "Adler")});
    writeCatalogue("karten2.txt", {cardLine("2001", "Zwerg"), cardLine("2002", "Ölfass"_cp)});
    open();
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0);
    EXPECT_FALSE(editor.arrAbschnitte.has_value());
    EXPECT_FALSE(editor.bolTeammitglied);
    EXPECT_EQ(editor.cboFlag.text(), "Text");
    EXPECT_EQ(editor.tabSammel.tab(), 2);
    for (ComboBox* box : {&editor.cboA, &editor.cboB, &editor.cboC, &editor.cboD})
        EXPECT_EQ(rowsOf(*box), std::vector<std::string>{"0"});
    EXPECT_EQ(rowsOf(editor.cboWeiter), (std::vector<std::string>{"0", "Ende"}));

    // A name in two files stands twice, each with its own card number.
    const std::vector<std::pair<std::string, int32_t>> rewards = {
        {"", 0}, {"Adler", 1001}, {"Ölfass"_cp, 2002}, {"Zwerg", 1002}, {"Zwerg", 2001}};
    // All six lists hold the same rows, and none has a selection yet.
    for (ComboBox* box : {&editor.cboBelohnung1, &editor.cboBelohnung2, &editor.cboBelohnung3,
                          &editor.cboBelohnung4, &editor.cboBelohnung5, &editor.cboBelohnung6}) {
        EXPECT_EQ(itemsOf(*box), rewards) << box->name();
        EXPECT_EQ(box->listIndex(), -1);
    }
}

// Only Gut 1001, Kurz 7 and Gerundet 12 survive. A line needs at least five tab-separated fields,
// because the name is field 4. Field 0 must read as a number, so letters, an empty field and
// 99999999999 are dropped, while " 12.5 " is taken as 12. Header lines are never cards, so files
// that end at or before their headers add nothing.
TEST_F(EditorLoad, UnusableCatalogueLinesAndFilesAreSkippedSilently) {
    writeCatalogue("gut.txt",
                   {
                       cardLine("1001", "Gut"), "", "1002",
                       "12\t1\t2\t3",  // four fields
                       cardLine("abcd", "Buchstaben"), cardLine("", "Leer"),
                       cardLine("99999999999", "Zu gross"), cardLine(" 12.5 ", "Gerundet"),
                       "7\t\t\t\tKurz",  // exactly five fields
                   });
    folder.write("Spieldaten/Karten/eine_zeile.txt", "Kopf\r\n");
    folder.write("Spieldaten/Karten/leer.txt", "");
    folder.write("Spieldaten/Karten/nur_kopf.txt", "Kopf\r\nKopf\r\n");
    open();
    EXPECT_EQ(itemsOf(editor.cboBelohnung4),
              (std::vector<std::pair<std::string, int32_t>>{
                  {"", 0}, {"Gerundet", 12}, {"Gut", 1001}, {"Kurz", 7}}));
    EXPECT_TRUE(messages.shown().empty());
}

// A catalogue file that cannot be read is skipped with one message that
// names it, and the editor works with the other files: here a file the system
// fails to read. A file whose name holds a letter outside Windows-1252 is read
// like any other.
TEST_F(EditorLoad, CatalogueFilesThatCannotBeReadAreSkippedWithOneMessageEach) {
    writeCatalogue("gut.txt", {cardLine("1001", "Adler")});
    writeCatalogue(fromNativePath("\xC5\x9D.txt"), {cardLine("2001", "Fremd")});
    const std::filesystem::path cards = nativePath(folder.path("Spieldaten/Karten"));
    // The link exists, but reading it fails, which makes it the one unreadable file.
    std::filesystem::create_symlink("/proc/self/mem", cards / "unlesbar.txt");
    open();
    // There is exactly one prompt, naming the file without its folder and ending in the system's
    // error text.
    EXPECT_EQ(messages.prompts(),
              (std::vector<std::string>{
                  "Die Kartendatei \"unlesbar.txt\" konnte nicht gelesen werden: Fehler beim "
                  "Zugriff auf Pfad/Datei"}));
    EXPECT_EQ(itemsOf(editor.cboBelohnung1), (std::vector<std::pair<std::string, int32_t>>{
                                                 {"", 0}, {"Adler", 1001}, {"Fremd", 2001}}));

    // After the message the editor works as usual: a story typed into a shown section is stored
    // when the box is left.
    messages.clear();
    addSection(section(1000, "Anfang"));
    show(1000);
    type(editor.txtStory, "weiter");
    focus(editor.lstKnoten);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "weiter");
    EXPECT_TRUE(messages.shown().empty());
}

// Even with no catalogue files, the empty item with data 0 is still there.
TEST_F(EditorLoad, WithoutCatalogueTheRewardListsHoldTheEmptyItemOnly) {
    open();
    EXPECT_EQ(itemsOf(editor.cboBelohnung1),
              (std::vector<std::pair<std::string, int32_t>>{{"", 0}}));
}

// Tab 0 and a stored section before the unload show that the reload resets both; cboBelohnung2
// then has 2 rows, the empty item and card 3001 from the file written between the loads.
TEST_F(EditorLoad, EveryLoadStartsAnEmptyTableAndReadsTheCatalogueAgain) {
    open();
    addSection(section(1000, "Anfang"));
    editor.tabSammel.setTab(0);
    editor.unload();
    writeCatalogue("neu.txt", {cardLine("3001", "Neu")});
    open();
    EXPECT_EQ(editor.intAnzahlAbschnitte, 0);
    EXPECT_FALSE(editor.arrAbschnitte.has_value());
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
    EXPECT_EQ(editor.tabSammel.tab(), 2);
    EXPECT_EQ(rowsOf(editor.cboA), std::vector<std::string>{"0"});
    EXPECT_EQ(editor.cboBelohnung2.listCount(), 2);
}

TEST_F(EditorLoad, TargetListsTakeEveryElementOfTheTable) {
    open();
    // The empty record that a new adventure starts with counts too.
    editor.arrAbschnitte.emplace(1);
    // Adds one row per table element, its number, after the fixed 0, even for an element never
    // counted in intAnzahlAbschnitte.
    editor.subFuelleZiele();
    EXPECT_EQ(rowsOf(editor.cboA), (std::vector<std::string>{"0", "0"}));
    addSections({section(1002), section(1000), section(-5)});
    editor.cboA.setListIndex(1);
    editor.subFuelleZiele();
    // Rows sort as text, so "-5" comes before "0"; cboD shows the same numbers as cboWeiter,
    // without Ende.
    EXPECT_EQ(rowsOf(editor.cboWeiter),
              (std::vector<std::string>{"-5", "0", "1000", "1002", "Ende"}));
    EXPECT_EQ(rowsOf(editor.cboD), (std::vector<std::string>{"-5", "0", "1000", "1002"}));
    for (ComboBox* box : {&editor.cboB, &editor.cboC, &editor.cboD})
        EXPECT_TRUE(box->rows().sharesRowsWith(editor.cboA.rows())) << box->name();
    EXPECT_EQ(editor.cboA.listIndex(), -1) << "the refill selects nothing";
}

// 32767 cards plus the empty item give 32768 rows. Sections 1000 to 9999 are 9000, so cboA has
// 9001 rows with the fixed 0. The last section shown is 1000 + 19 * 450 = 9550, whose ZielA is
// 9551 and whose Belohnung6 is 1000 + 9550 % 32767 = 10550.
TEST_F(EditorLoad, TakesAFullCatalogueAndThousandsOfSections) {
    std::vector<std::string> cards;
    for (int card = 0; card < 32767; ++card)
        cards.push_back(
            cardLine(std::to_string(1000 + card), "Karte " + std::to_string(card * 7919 % 32767)));
    writeCatalogue("alle.txt", cards);
    std::vector<typAbschnitt> sections;
    for (int number = 1000; number < 10000; ++number) {
        typAbschnitt record = section(number, "Text", "Kommentar");
        record.ZielA = std::to_string(number + 1);
        record.ZielWeiter = "Ende";
        record.Belohnung6 = std::to_string(1000 + number % 32767);
        sections.push_back(record);
    }

    open();
    addSections(sections);
    for (int number = 1000; number < 10000; number += 450) show(number);

    EXPECT_EQ(editor.cboBelohnung1.listCount(), 32768);
    EXPECT_EQ(editor.cboA.listCount(), 9001);
    EXPECT_EQ(editor.intAktuelleNummer, 9550);
    EXPECT_EQ(editor.cboA.text(), "9551");
    EXPECT_EQ(editor.cboBelohnung6.itemData(editor.cboBelohnung6.listIndex()), 10550);
}

// The six reward lists hold the catalogue's rows in one store. A change to
// one of them changes that one alone: the others keep their rows, selection
// and text, and every list finds a section's reward by item data in its own
// rows, also once a search has been answered from an index of the rows.
TEST_F(EditorLoad, TheSixRewardListsShareTheirRowsAndEachChangesAlone) {
    writeCatalogue("karten.txt", {cardLine("1004", "Drache"), cardLine("1001", "Adler"),
                                  cardLine("1003", "Chimäre"_cp), cardLine("1002", "Bär"_cp)});
    const std::vector<std::pair<std::string, int32_t>> catalogue = {
        {"", 0}, {"Adler", 1001}, {"Bär"_cp, 1002}, {"Chimäre"_cp, 1003}, {"Drache", 1004}};
    // In every list but the third, the two sections differ; both give cboBelohnung3 card 1003, so
    // the changed list has one known selected row.
    const std::vector<std::string> firstRewards = {"1001", "1002", "1003", "1004", "1001", "1002"};
    const std::vector<std::string> secondRewards = {"1004", "1003", "1003", "1001", "1004", "1003"};
    const auto withRewards = [](int32_t number, const std::vector<std::string>& rewards) {
        typAbschnitt record = section(number);
        std::string* fields[] = {&record.Belohnung1, &record.Belohnung2, &record.Belohnung3,
                                 &record.Belohnung4, &record.Belohnung5, &record.Belohnung6};
        for (int i = 0; i < 6; ++i) *fields[i] = rewards[i];
        return record;
    };
    // The row a list shows for a reward: the last with its card number, else row 0.
    const auto rowFor = [](const std::vector<std::pair<std::string, int32_t>>& items,
                           const std::string& reward) {
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
            if (std::to_string(items[i].second) == reward) return i;
        return 0;
    };

    struct Change {
        const char* what;
        std::function<void(ComboBox&)> change;
        std::vector<std::pair<std::string, int32_t>> rows;
        int listIndex;  // after the change, with "Chimäre" selected before
    };
    // Each change hits cboBelohnung3 while Chimäre (row 3, card 1003) is selected. The sorted
    // AddItem puts Aal at row 1 and moves the selection to 4. Removing Adler at row 1 moves it to
    // 2, Clear drops it to -1, and renaming or renumbering row 4 leaves it at 3.
    const Change changes[] = {
        {"AddItem above the selection",
         [](ComboBox& box) {
             box.addItem("Aal");
             // newIndex is where the sorted list put the row, 1 here, not the end.
             box.setItemData(box.newIndex(), 1005);
         },
         {{"", 0},
          {"Aal", 1005},
          {"Adler", 1001},
          {"Bär"_cp, 1002},
          {"Chimäre"_cp, 1003},
          {"Drache", 1004}},
         4},
        {"RemoveItem",
         [](ComboBox& box) { box.removeItem(1); },
         {{"", 0}, {"Bär"_cp, 1002}, {"Chimäre"_cp, 1003}, {"Drache", 1004}},
         2},
        {"Clear, then one row",
         [](ComboBox& box) {
             box.clear();
             box.addItem("Neu");
             // After Clear the new row is row 0; card 1003 lets both sections' third reward be
             // found in it.
             box.setItemData(0, 1003);
         },
         {{"Neu", 1003}},
         -1},
        {"List(i) =",
         [](ComboBox& box) { box.setList(4, "Dachs"); },
         {{"", 0}, {"Adler", 1001}, {"Bär"_cp, 1002}, {"Chimäre"_cp, 1003}, {"Dachs", 1004}},
         3},
        {"ItemData",
         [](ComboBox& box) { box.setItemData(4, 1003); },
         {{"", 0}, {"Adler", 1001}, {"Bär"_cp, 1002}, {"Chimäre"_cp, 1003}, {"Drache", 1003}},
         3},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // A fresh load for each case, so an earlier change to cboBelohnung3 does not carry over.
        editor.unload();
        open();
        ComboBox* rewards[] = {&editor.cboBelohnung1, &editor.cboBelohnung2, &editor.cboBelohnung3,
                               &editor.cboBelohnung4, &editor.cboBelohnung5, &editor.cboBelohnung6};
        for (ComboBox* box : rewards) {
            EXPECT_EQ(itemsOf(*box), catalogue) << box->name();
            EXPECT_TRUE(box->rows().sharesRowsWith(editor.cboBelohnung1.rows())) << box->name();
        }
        addSections({withRewards(1000, firstRewards), withRewards(1001, secondRewards)});
        // Switching 1000, 1001, 1000 makes every list look its reward up more than once before the
        // change, and leaves section 1000 shown.
        show(1000);
        show(1001);
        show(1000);

        ComboBox& changed = editor.cboBelohnung3;
        c.change(changed);
        EXPECT_EQ(itemsOf(changed), c.rows);
        EXPECT_EQ(changed.listIndex(), c.listIndex);
        for (int i = 0; i < 6; ++i) {
            // The five untouched lists must still share the original rows and keep the row section
            // 1000 selected.
            if (rewards[i] == &changed) continue;
            EXPECT_EQ(itemsOf(*rewards[i]), catalogue) << rewards[i]->name();
            EXPECT_TRUE(rewards[i]->rows().sharesRowsWith(editor.cboBelohnung1.rows()))
                << rewards[i]->name();
            EXPECT_EQ(rewards[i]->listIndex(), rowFor(catalogue, firstRewards[i]))
                << rewards[i]->name();
        }

        // Showing the sections again checks each list against its own rows. In the ItemData case,
        // Drache becomes the last row with 1003, so cboBelohnung3 must pick row 4, while the
        // others use the catalogue.
        for (const auto& [number, wanted] :
             {std::pair{1001, secondRewards}, {1000, firstRewards}, {1001, secondRewards}}) {
            show(number);
            for (int i = 0; i < 6; ++i) {
                const auto& items = rewards[i] == &changed ? c.rows : catalogue;
                const int row = rowFor(items, wanted[i]);
                EXPECT_EQ(rewards[i]->listIndex(), row)
                    << rewards[i]->name() << " in section " << number;
                EXPECT_EQ(rewards[i]->text(), items[row].first) << rewards[i]->name();
            }
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}
