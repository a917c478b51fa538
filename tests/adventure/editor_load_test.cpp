#include <filesystem>

#include "editor_fixture.h"
#include "platform/filesystem.h"

using namespace harness;
using editor_test::cardLine;
using editor_test::section;

namespace {

std::vector<std::string> rowsOf(const ListControl& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.listCount(); ++i) rows.push_back(list.list(i));
    return rows;
}

std::vector<std::pair<std::string, int32_t>> itemsOf(const ListControl& list) {
    std::vector<std::pair<std::string, int32_t>> items;
    for (int i = 0; i < list.listCount(); ++i) items.emplace_back(list.list(i), list.itemData(i));
    return items;
}

}  // namespace

class EditorLoad : public EditorTest {};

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
    for (ComboBox* box : {&editor.cboBelohnung1, &editor.cboBelohnung2, &editor.cboBelohnung3,
                          &editor.cboBelohnung4, &editor.cboBelohnung5, &editor.cboBelohnung6}) {
        EXPECT_EQ(itemsOf(*box), rewards) << box->name();
        EXPECT_EQ(box->listIndex(), -1);
    }
}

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
    std::filesystem::create_symlink("/proc/self/mem", cards / "unlesbar.txt");
    open();
    EXPECT_EQ(messages.prompts(),
              (std::vector<std::string>{
                  "Die Kartendatei \"unlesbar.txt\" konnte nicht gelesen werden: Fehler beim "
                  "Zugriff auf Pfad/Datei"}));
    EXPECT_EQ(itemsOf(editor.cboBelohnung1), (std::vector<std::pair<std::string, int32_t>>{
                                                 {"", 0}, {"Adler", 1001}, {"Fremd", 2001}}));

    messages.clear();
    addSection(section(1000, "Anfang"));
    show(1000);
    type(editor.txtStory, "weiter");
    focus(editor.lstKnoten);
    EXPECT_EQ(editor.arrAbschnitte->at(0).Story, "weiter");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(EditorLoad, WithoutCatalogueTheRewardListsHoldTheEmptyItemOnly) {
    open();
    EXPECT_EQ(itemsOf(editor.cboBelohnung1),
              (std::vector<std::pair<std::string, int32_t>>{{"", 0}}));
}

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
    editor.subFuelleZiele();
    EXPECT_EQ(rowsOf(editor.cboA), (std::vector<std::string>{"0", "0"}));
    addSections({section(1002), section(1000), section(-5)});
    editor.cboA.setListIndex(1);
    editor.subFuelleZiele();
    EXPECT_EQ(rowsOf(editor.cboWeiter),
              (std::vector<std::string>{"-5", "0", "1000", "1002", "Ende"}));
    EXPECT_EQ(rowsOf(editor.cboD), (std::vector<std::string>{"-5", "0", "1000", "1002"}));
    EXPECT_EQ(editor.cboA.listIndex(), -1) << "the refill selects nothing";
}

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
