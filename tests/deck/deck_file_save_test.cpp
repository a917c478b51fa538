// "&Speichern" in the deck builder: its refusals, the dialog, the extension
// and the file's bytes.
#include <cerrno>
#include <filesystem>

#include "deck_file_fixture.h"
#include "platform/filesystem.h"
#include "support/file_faults.h"

using namespace harness;

namespace {

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class SavingADeck : public DeckFileTest {
  protected:
    SavingADeck() {
        open();
        folder.write("decks/.keep", "");
    }
};

// A leader and two copies of another card, over 40 catalogue lines: six header
// lines, the leader line and 39 count lines, one of them 2.
TEST_F(SavingADeck, WritesTheHeaderTheLeaderAndACountForEveryOtherCatalogueLine) {
    addCard("1005");
    addLeader("1001");
    addCard("1005");
    type(deck.txtName, "Testdeck");
    saveAs(folder.path("decks/test"));

    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(fileDialog.requests().size(), 1u);
    EXPECT_EQ(fileDialog.requests()[0].mode, FileDialogMode::Save);
    EXPECT_EQ(fileDialog.requests()[0].filter, "*.dec");
    EXPECT_EQ(fileDialog.requests()[0].fileName, "Testdeck.dec");
    std::vector<std::string> lines = {"\t0",   "\tTestdeck",   "\t",     "\teig",
                                      "\tadv", "\tRizurovare", "1001\tA"};
    for (int id = 1002; id <= 1040; ++id)
        lines.push_back(std::to_string(id) + (id == 1005 ? "\t2" : "\t0"));
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(folder.read("decks/test.dec"), fileOf(lines));
    EXPECT_EQ(filesIn(nativePath(folder.path("decks"))),
              (std::vector<std::string>{".keep", "test.dec"}));
}

// Nothing is written, and no file is asked for, for a deck in mode "duell",
// one without leader, and one that would not load again: more entries than a
// deck file may hold.
TEST_F(SavingADeck, RefusesADuelDeckADeckWithoutLeaderAndOneBeyondTheLimit) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        int mode;
        std::string shown;
    };
    std::vector<std::string> beyondTheLimit(32767, "1003;\tKarte 1003");
    beyondTheLimit.insert(beyondTheLimit.begin() + 100, "1001A; Karte 1001");
    const Case cases[] = {
        {"mode duell",
         {"1001A; Karte 1001"},
         1,
         "Dieses Deck dürfen nur Mitglieder des Quelmarkteams speichern."_cp},
        {"no leader",
         {"1001;\tKarte 1001", "1003;\tKarte 1003"},
         0,
         "Bitte erst einen Anführer festlegen."_cp},
        {"the empty deck", {""}, 0, "Bitte erst einen Anführer festlegen."_cp},
        // Only a capital "A" makes the leader.
        {"a small a", {"1001a; Karte 1001"}, 0, "Bitte erst einen Anführer festlegen."_cp},
        {"one entry beyond the limit", beyondTheLimit, 0,
         "Ein Deck kann höchstens 32767 Karten enthalten. Das Deck wurde nicht gespeichert."_cp},
        // The checks in their order: the mode, then the leader, then the size.
        {"mode duell without a leader",
         {"1001;\tKarte 1001"},
         1,
         "Dieses Deck dürfen nur Mitglieder des Quelmarkteams speichern."_cp},
        {"mode duell beyond the limit", beyondTheLimit, 1,
         "Dieses Deck dürfen nur Mitglieder des Quelmarkteams speichern."_cp},
        {"beyond the limit without a leader", std::vector<std::string>(32768, "1003;\tKarte 1003"),
         0, "Bitte erst einen Anführer festlegen."_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deck.arrDeck = c.entries;
        deck.cboModus.setListIndex(c.mode);
        click(deck.cmdSpeichern);
        EXPECT_EQ(messages.onlyPrompt(), c.shown);
        messages.clear();
    }
    EXPECT_TRUE(fileDialog.requests().empty());
}

// The extension follows mode and use; a name that ends in it, in any case,
// keeps its own spelling. The dialog proposes the deck's name as typed, blanks
// included, with the extension.
TEST_F(SavingADeck, TheExtensionFollowsModeAndUse) {
    struct Case {
        int mode, use;
        const char* name;
        const char* proposed;
        const char* typed;
        const char* saved;
        const char* filter;
    };
    const Case cases[] = {
        {0, 0, "", ".dec", "a", "a.dec", "*.dec"},
        {0, 1, " Mein Deck ", " Mein Deck .dec", "b.DEC", "b.DEC", "*.dec"},
        {0, 0, "Deck.dec", "Deck.dec.dec", "c.eig", "c.eig.dec", "*.dec"},
        {1, 0, " Mein Deck ", " Mein Deck .eig", "d", "d.eig", "*.eig"},
        {1, 1, "", ".geg", "e.Geg", "e.Geg", "*.geg"},
    };
    deck.bolTeammitglied = true;
    addLeader("1001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        deck.cboModus.setListIndex(c.mode);
        deck.cboVerwendung.setListIndex(c.use);
        type(deck.txtName, c.name);
        saveAs(folder.path(std::string("decks/") + c.typed));
        EXPECT_TRUE(folder.exists(std::string("decks/") + c.saved));
        EXPECT_EQ(fileDialog.requests().back().filter, c.filter);
        EXPECT_EQ(fileDialog.requests().back().fileName, c.proposed);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SavingADeck, HeaderValuesAreTrimmedAndKeepTheirLines) {
    addLeader("1001");
    type(deck.txtID, "  42 ");
    type(deck.txtName, " Mein\tDeck ");
    type(deck.txtBeschreibung, "Erste Zeile\r\nzweite Zeile\r\n  ");
    saveAs(folder.path("decks/x"));
    const std::string bytes = folder.read("decks/x.dec");
    EXPECT_EQ(bytes.substr(0, bytes.find("\teig")),
              "\t42\r\n\tMein Deck\r\n\tErste Zeile\nzweite Zeile\n\r\n");
}

// The count lines follow the catalogue's order of the moment: a column sort
// changes it.
TEST_F(SavingADeck, TheCountLinesFollowTheCataloguesCurrentOrder) {
    for (std::size_t i = 0; i < deck.arrKarten.size(); ++i)
        deck.arrKarten[i] = deck_test::TestCard(std::to_string(1001 + i),
                                                std::string(1, static_cast<char>('z' - i)), 1);
    click(deck.lblueberschrifft[1]);  // "Name"
    addLeader("1040");
    saveAs(folder.path("decks/x"));
    const std::string bytes = folder.read("decks/x.dec");
    EXPECT_EQ(bytes.substr(bytes.find("1040\tA")).substr(0, 24),
              "1040\tA\r\n1039\t0\r\n1038\t0\r\n");
}

TEST_F(SavingADeck, ACancelledOrFailedDialogWritesNothing) {
    addLeader("1001");
    for (const DialogOutcome& outcome : kDialogOutcomes)
        runWithDialogOutcome(outcome, [this] { click(deck.cmdSpeichern); });
    EXPECT_EQ(filesIn(nativePath(folder.path("decks"))), std::vector<std::string>{".keep"});
}

// The new content takes the old file's place only when it is complete.
TEST_F(SavingADeck, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    using Call = FailingSaveCall::Call;
    struct Case {
        Call call;
        int error;
        int shownError;
    };
    const Case cases[] = {
        {Call::Write, ENOSPC, err::DiskFull},
        {Call::Sync, EIO, err::PathFileAccess},
        {Call::Rename, EIO, err::PathFileAccess},
    };
    addLeader("1001");
    for (const Case& c : cases) {
        folder.write("decks/alt.dec", "altes Deck");
        {
            const FailingSaveCall failing(c.call, c.error);
            saveAs(folder.path("decks/alt.dec"));
        }
        EXPECT_EQ(messages.onlyPrompt(), errorDescription(c.shownError));
        messages.clear();
        EXPECT_EQ(folder.read("decks/alt.dec"), "altes Deck");
        EXPECT_EQ(filesIn(nativePath(folder.path("decks"))),
                  (std::vector<std::string>{".keep", "alt.dec"}));
    }
    saveAs(folder.path("decks/alt.dec"));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(folder.read("decks/alt.dec").substr(0, 3), "\t0\r");
}
