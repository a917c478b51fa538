// "&Laden" in the deck builder: the dialog, the name check and reading a deck
// file into the window; a file that is no deck changes nothing.
#include <filesystem>

#include "deck_file_fixture.h"
#include "platform/filesystem.h"

using namespace harness;

namespace {

using Lines = std::vector<std::string>;

Lines withCards(Lines lines, const Lines& cards) {
    lines.insert(lines.end(), cards.begin(), cards.end());
    return lines;
}

}  // namespace

class LoadingADeck : public DeckFileTest {
  protected:
    LoadingADeck() { open(); }
};

TEST_F(LoadingADeck, FillsTheHeaderAndTheDeckInTheFilesOrder) {
    const Lines lines = {
        "\t4711",       "\tSumpf\tmit Rest", "\tZwei\nZeilen", "\tgeg",   "\tduell",
        "\tRizurovare", "1002\tA",           "1005\t2",        "1003\t1", "1001\t0"};
    loadFile("decks/sumpf.dec", fileOf(lines));
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(fileDialog.requests().size(), 1u);
    EXPECT_EQ(fileDialog.requests()[0].mode, FileDialogMode::Open);
    EXPECT_EQ(fileDialog.requests()[0].fileName, "*.dec;*.eig;*.geg");
    EXPECT_EQ(fileDialog.requests()[0].filter, "");

    EXPECT_EQ(deck.txtID.text(), "4711");
    EXPECT_EQ(deck.txtName.text(), "Sumpf");
    EXPECT_EQ(deck.txtBeschreibung.text(), "Zwei\r\nZeilen");
    EXPECT_EQ(deck.cboVerwendung.text(), "geg");
    EXPECT_EQ(deck.cboModus.text(), "duell");
    EXPECT_EQ(deck.arrDeck, (Lines{"1002A;\tKarte 1002", "1005;\tKarte 1005", "1005;\tKarte 1005",
                                   "1003;\tKarte 1003"}));
    EXPECT_EQ(deckRows(), (Lines{"1002A;\tKarte 1002", "1003;\tKarte 1003", "1005;\tKarte 1005",
                                 "1005;\tKarte 1005"}));
    EXPECT_EQ(counts(), (Lines{"4", "1", "0", "3", "0", "0", "0"}));
    EXPECT_EQ(deck.lblDeckstaerke.caption(), "261");  // weights 12, 10, 10, 10
}

// Use and mode compare exactly: anything but "eig" is "geg", anything but
// "adv" is "duell".
TEST_F(LoadingADeck, UseAndModeCompareExactly) {
    struct Case {
        const char* use;
        const char* mode;
        const char* shownUse;
        const char* shownMode;
    };
    const Case cases[] = {
        {"eig", "adv", "eig", "adv"}, {"EIG", "ADV", "geg", "duell"}, {"eig ", "", "geg", "duell"}};
    for (const Case& c : cases) {
        Lines lines = header("1", "Deck");
        lines[3] = std::string("\t") + c.use;
        lines[4] = std::string("\t") + c.mode;
        lines.push_back("1001\tA");
        loadFile("d.dec", fileOf(lines));
        EXPECT_EQ(deck.cboVerwendung.text(), c.shownUse) << c.use;
        EXPECT_EQ(deck.cboModus.text(), c.shownMode) << c.mode;
    }
}

// "A" or "a" is a leader; a number n gives (n - 1) rounded half to even, plus
// one, copies; lines of fewer than 5 characters, and lines whose id has fewer
// than four, are skipped.
TEST_F(LoadingADeck, CountsGiveLeadersAndRoundedNumbersOfCopies) {
    struct Case {
        const char* line;
        Lines entries;
    };
    const std::string copy = "1003;\tKarte 1003";
    const Case cases[] = {
        {"1001\tA", {"1001A;\tKarte 1001"}},
        {"1001\ta", {"1001A;\tKarte 1001"}},
        {"1001\tA\tmehr", {"1001A;\tKarte 1001"}},
        {"1003\t3", {copy, copy, copy}},
        {"1003\t2.5", {copy, copy, copy}},
        {"1003\t3.5", {copy, copy, copy}},
        {"1003\t1.5", {copy}},
        {"1003\t0.5", {copy}},
        {"1003\t 2 ", {copy, copy}},
        {"1003\t1E1", Lines(10, copy)},
        {"1003\t0", {""}},
        {"1003\t-2", {""}},
        {"1\t2", {""}},
        {"10030\t2", {copy, copy}},  // the id is the first four characters
        // An id of fewer than four characters names no card; a catalogue line
        // with a three-digit number is saved so ("123", TAB, TAB, count).
        {"3\t0100", {""}},
        {"123\t\t0", {""}},
    };
    for (const Case& c : cases) {
        loadFile("d.dec", fileOf(withCards(header("1", "Deck"), {c.line})));
        EXPECT_EQ(deck.arrDeck, c.entries) << c.line;
    }
    EXPECT_TRUE(messages.shown().empty());
}

// A file that breaks the layout is refused whole: the deck in the window stays.
TEST_F(LoadingADeck, AFileThatIsNoDeckChangesNothing) {
    const std::string notADeck =
        "Das scheint kein gültiges Kartendeck zu sein. Laden abgebrochen."_cp;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Lines sound = header("7", "Neu");
    const Case cases[] = {
        {"a first line of one character", fileOf(withCards({"7"}, {"\tNeu"}))},
        {"an empty first line", "\r\n"},
        {"an end within the header", fileOf({"\t7", "\tNeu", "\tB", "\teig", "\tadv"})},
        {"a header line without a TAB", fileOf({"\t7", "Neu", "\tB", "\teig", "\tadv", "\tR"})},
        {"a deck line without a TAB", fileOf(withCards(sound, {"1001\tA", "10031"}))},
        {"a count that is no number", fileOf(withCards(sound, {"1001\tA", "1003\tzwei"}))},
        {"a count of two letters A", fileOf(withCards(sound, {"1003\tAA"}))},
        {"an empty count", fileOf(withCards(sound, {"1003\t"}))},
        {"a count beyond 16 bits", fileOf(withCards(sound, {"1003\t40000"}))},
        {"a count beyond a double", fileOf(withCards(sound, {"1003\t1E400"}))},
        {"more copies than a list holds", fileOf(withCards(sound, {"1003\t20000", "1004\t20000"}))},
    };
    loadFile("alt.dec", fileOf(withCards(header("1", "Alt"), {"1001\tA", "1004\t2"})));
    const std::vector<std::string> before = deckState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadFile("neu.dec", c.bytes);
        EXPECT_EQ(messages.onlyPrompt(), notADeck);
        messages.clear();
        EXPECT_EQ(deckState(), before);
    }
}

TEST_F(LoadingADeck, TheMarkerLineIsNotLookedAt) {
    Lines lines = header("1", "Deck");
    lines[5] = "";
    loadFile("d.dec", fileOf(withCards(lines, {"1001\tA"})));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(deck.arrDeck, Lines{"1001A;\tKarte 1001"});
}

TEST_F(LoadingADeck, AnEmptyFileLeavesTheDeck) {
    loadFile("alt.dec", fileOf(withCards(header("1", "Alt"), {"1001\tA"})));
    const std::vector<std::string> before = deckState();
    loadFile("leer.dec", "");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(deckState(), before);
}

TEST_F(LoadingADeck, AFileThatCannotBeReadShowsTheErrorAndChangesNothing) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem";
    loadFile("alt.dec", fileOf(withCards(header("1", "Alt"), {"1001\tA"})));
    const std::vector<std::string> before = deckState();
    std::filesystem::create_symlink("/proc/self/mem", nativePath(folder.path("kaputt.dec")));
    loadFrom(folder.path("kaputt.dec"));
    EXPECT_EQ(messages.onlyPrompt(), errorDescription(err::PathFileAccess));
    EXPECT_EQ(deckState(), before);
}

// A name that is there but no file to read, in the deck's name: a message
// says why, and the deck in the window stays. A wrong name is refused first.
TEST_F(LoadingADeck, ANameThatIsThereButCannotBeReadSaysWhy) {
    namespace fs = std::filesystem;
    loadFile("alt.dec", fileOf(withCards(header("1", "Alt"), {"1001\tA"})));
    const std::vector<std::string> before = deckState();
    folder.makePipe("pipe.dec");
    folder.write("ordner.dec/darin", "");
    folder.write("ordner.txt/darin", "");
    fs::create_symlink("/dev/zero", nativePath(folder.path("geraet.eig")));
    fs::create_symlink(nativePath(folder.path("schleife.dec")),
                       nativePath(folder.path("schleife.dec")));
    fs::create_symlink(nativePath(folder.path("weg.dec")), nativePath(folder.path("zeigt.geg")));
    const std::pair<const char*, std::string> cases[] = {
        {"pipe.dec", errorDescription(err::PathFileAccess)},
        {"ordner.dec", errorDescription(err::PathFileAccess)},
        {"geraet.eig", errorDescription(err::PathFileAccess)},
        {"schleife.dec", errorDescription(err::PathFileAccess)},
        {"zeigt.geg", errorDescription(err::FileNotFound)},
        {"ordner.txt", "Falsche Datei."},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        loadFrom(folder.path(name));
        EXPECT_EQ(messages.onlyPrompt(), shown);
        messages.clear();
        EXPECT_EQ(deckState(), before);
    }
}

// A deck of a gigabyte is no deck: it is refused from its size, unread, and
// the deck in the window stays.
TEST_F(LoadingADeck, AFileFarLargerThanAnyDeckIsRefusedUnread) {
    const std::string sound = fileOf(withCards(header("2", "Riesig"), {"1002\tA"}));
    loadFile("alt.dec", fileOf(withCards(header("1", "Alt"), {"1001\tA"})));
    const std::vector<std::string> before = deckState();
    folder.writeSparse("riesig.dec", std::uintmax_t{1} << 30, sound);
    loadFrom(folder.path("riesig.dec"));
    EXPECT_EQ(messages.onlyPrompt(),
              "Die Datei \"riesig.dec\" ist zu groß (1024 MB); Dateien dieser Art sind höchstens "
              "16 MB groß."_cp);
    EXPECT_EQ(deckState(), before);
}

// The name must end in one of the three extensions, in any case; a file that
// does not exist, or no choice, ends the command quietly, before the name is
// looked at.
TEST_F(LoadingADeck, TheNameDecidesWhetherTheFileIsRead) {
    struct Case {
        const char* name;
        bool there;
        bool loads;
        const char* shown;  // nullptr: no message
    };
    const Case cases[] = {
        {"a.dec", true, true, nullptr},           {"b.EIG", true, true, nullptr},
        {"c.Geg", true, true, nullptr},           {"ddec", true, true, nullptr},
        {"e.txt", true, false, "Falsche Datei."}, {"f.de", true, false, "Falsche Datei."},
        {"x.txt", false, false, nullptr},
    };
    const std::string bytes = fileOf(withCards(header("1", "Neu"), {"1001\tA"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deck.arrDeck = {""};
        if (c.there)
            loadFile(c.name, bytes);
        else
            loadFrom(folder.path(c.name));
        EXPECT_EQ(deck.arrDeck.front(), c.loads ? "1001A;\tKarte 1001" : "");
        if (c.shown)
            EXPECT_EQ(messages.onlyPrompt(), c.shown);
        else
            EXPECT_TRUE(messages.shown().empty());
        messages.clear();
    }
    deck.arrDeck = {""};
    loadFrom(folder.path("fehlt.dec"));
    loadFrom(folder.path("fehlt/d.dec"));
    loadFrom("");
    EXPECT_EQ(deck.arrDeck.front(), "");
    EXPECT_TRUE(messages.shown().empty());
    // A hidden file the user picked is read like any other.
    folder.write(".versteckt.dec", bytes);
    loadFrom(folder.path(".versteckt.dec"));
    EXPECT_EQ(deck.arrDeck.front(), "1001A;\tKarte 1001");
    EXPECT_TRUE(messages.shown().empty());
    for (const DialogOutcome& outcome : kDialogOutcomes)
        runWithDialogOutcome(outcome, [this] { click(deck.cmdLaden); });
}

// A deck file made with another catalogue: its cards come with empty names.
TEST_F(LoadingADeck, ACardTheCatalogueLacksIsLoadedWithAnEmptyName) {
    loadFile("d.dec", fileOf(withCards(header("1", "Fremd"), {"9999\tA", "1003\t1", "9998\t1"})));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(deck.arrDeck, (Lines{"9999A;\t", "1003;\tKarte 1003", "9998;\t"}));
    EXPECT_EQ(deckRows(), (Lines{"1003;\tKarte 1003", "9998;\t", "9999A;\t"}));
    EXPECT_EQ(counts(), (Lines{"3", "0", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(deck.lblDeckstaerke.caption(), "282");  // as the first line: 12, 10, 12
}

// What the loader names a card by, and what the count lines count.
TEST_F(LoadingADeck, TheNameAndTheNumberOfEntriesOfACard) {
    deck.arrKarten.push_back(deck_test::TestCard("1003", "Zweite 1003", 13));
    const std::pair<const char*, const char*> names[] = {
        {"1003", "Karte 1003"}, {"9999", ""}, {"10031", ""}, {"", ""}};
    for (const auto& [id, name] : names) EXPECT_EQ(deck.fctKartenName(id), name) << id;

    const std::pair<const char*, const char*> numbers[] = {
        {"1001", "2"}, {"1003", "1"}, {"9999", "0"}, {"", "0"}};
    deck.arrDeck = {"1001A; Karte 1001", "1003;\tKarte 1003", "1001;\tKarte 1001"};
    for (const auto& [id, number] : numbers) EXPECT_EQ(deck.fctAnzahlImDeck(id), number) << id;
    deck.arrDeck = {""};
    EXPECT_EQ(deck.fctAnzahlImDeck(""), "0");
}
