// Reading the card catalogue into arrKarten when the deck builder loads, and
// finding a card in it.
#include <filesystem>

#include "deck_fixture.h"
#include "platform/filesystem.h"

using namespace harness;
using deck_test::TestCard;

class CatalogueReader : public DeckTest {};

TEST_F(CatalogueReader, ReadsEveryFileInListingOrderEveryLineTransformedAfterTheHeaders) {
    // Header lines hold anything and are never transformed; the card lines are
    // stored rotated, so "Nopq" reads as "Abcd".
    folder.write("Spieldaten/Karten/b.txt", "Kopf B\r\nKopf B2\r\n2001\tNopq\r\n2002\r\n");
    folder.write("Spieldaten/Karten/a.txt",
                 "Kopf A\r\nKopf A2\r\n1001\t\xE4\xDF\t09 Nopq!\r\n\r\n1002 k");
    folder.write("Spieldaten/Karten/B_gross.txt", "nur\r\nKopf\r\n0001\r\n");
    folder.write("Spieldaten/Karten/.versteckt", "Kopf\r\nKopf\r\n9999\r\n");
    open();
    // Capitals come first in the listing's byte order.
    EXPECT_EQ(deck.arrKarten, (std::vector<std::string>{"0001", "1001\t\xE4\xDF\t09 Abcd!", "",
                                                        "1002 x", "2001\tAbcd", "2002"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CatalogueReader, LinesEndAtCrOrCrLfAndALoneLfBelongsToTheLine) {
    folder.write("Spieldaten/Karten/k.txt", "Kopf\rKopf\r1001\r1002\r\n10\n03\r\r\n");
    open();
    EXPECT_EQ(deck.arrKarten, (std::vector<std::string>{"1001", "1002", "10\n03", ""}));
}

TEST_F(CatalogueReader, WithoutCardLinesTheCatalogueIsOneEmptyLineAndTheListEmpty) {
    const std::pair<const char*, const char*> catalogues[] = {
        {"no folder", nullptr},
        {"header lines only", "Kopf\r\nKopf\r\n"},
        {"one line", "K"},
        {"an empty file", ""},
    };
    for (const auto& [what, bytes] : catalogues) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(nativePath(folder.path("Spieldaten")));
        if (bytes != nullptr) folder.write("Spieldaten/Karten/k.txt", bytes);
        deck.show();
        EXPECT_EQ(deck.arrKarten, std::vector<std::string>{""});
        EXPECT_EQ(deck.lstKartenliste.listCount(), 0);
        EXPECT_TRUE(messages.shown().empty());
        deck.unload();
    }
}

// A file that the system lists but cannot read: its name and the error show in
// a message, and the other files' cards are all there.
TEST_F(CatalogueReader, AFileThatCannotBeReadIsReportedAndTheOthersAreRead) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem";
    writeCatalogue("a.txt", {TestCard("1001", "Adler")});
    writeCatalogue("c.txt", {TestCard("3001", "Zwerg")});
    // Reading the process's memory file from its start fails with an I/O error.
    std::filesystem::create_symlink("/proc/self/mem",
                                    nativePath(folder.path("Spieldaten/Karten/b.txt")));
    open();
    EXPECT_TRUE(deck.isVisible());
    EXPECT_EQ(ids(), (std::vector<std::string>{"1001", "3001"}));
    EXPECT_EQ(messages.onlyPrompt(),
              "Die Kartendatei \"b.txt\" konnte nicht gelesen werden: Fehler beim Zugriff auf "
              "Pfad/Datei");
}

// A catalogue file of a gigabyte is skipped from its size, unread, with the
// message of a file that cannot be read; so it is again when the detail view
// reads the catalogue.
TEST_F(CatalogueReader, AFileFarLargerThanAnyCatalogueIsSkippedUnread) {
    writeCatalogue("a.txt", {TestCard("1001", "Adler")});
    writeCatalogue("riesig.txt", {TestCard("2001", "Riese")});
    std::filesystem::resize_file(nativePath(folder.path("Spieldaten/Karten/riesig.txt")),
                                 std::uintmax_t{1} << 30);
    const std::string skipped =
        "Die Kartendatei \"riesig.txt\" konnte nicht gelesen werden: Die Datei \"riesig.txt\" "
        "ist zu groß (1024 MB); Dateien dieser Art sind höchstens 64 MB groß."_cp;
    open();
    EXPECT_EQ(ids(), std::vector<std::string>{"1001"});
    EXPECT_EQ(messages.onlyPrompt(), skipped);
    messages.clear();
    click(deck.cmdDetailInfo);
    EXPECT_EQ(messages.onlyPrompt(), skipped);
}

TEST_F(CatalogueReader, MoreThan32767CardLinesAreReadListedSortedAndShown) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40000; ++i) lines.push_back(TestCard(std::to_string(49999 - i), "Karte"));
    writeCatalogue("gross.txt", lines);
    open();
    ASSERT_EQ(deck.arrKarten.size(), 40000u);
    EXPECT_EQ(deck.lstKartenliste.listCount(), 40000);
    EXPECT_EQ(deck.fctFindeKarte("1000"), 39990);  // "10009" is the first line of id "1000"
    click(deck.lblueberschrifft[0]);
    EXPECT_EQ(deck.lstKartenliste.list(39999).substr(0, 5), "49999");
    EXPECT_EQ(deck.fctFindeKarte("1000"), 0);
    select(deck.lstKartenliste, 39999);
    EXPECT_EQ(deck.cardPanel.lblNummer.caption(), "49990");  // the first line of id "4999"
}

TEST_F(CatalogueReader, FindsTheFirstLineOfAnIdExactlyAndCaseSensitively) {
    writeCatalogue("k.txt", {"1001\tA", "abcd\tB", "1001\tC", "100", "ABCD\tD"});
    open();
    const std::pair<std::string, int> cases[] = {
        {"1001", 0},   {"abcd", 1},    {"ABCD", 4},  {"Abcd", -1}, {"100", 3},
        {"10011", -1}, {"1001\t", -1}, {"9999", -1}, {"", -1},
    };
    for (const auto& [id, index] : cases) EXPECT_EQ(deck.fctFindeKarte(id), index) << id;
}
