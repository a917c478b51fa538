/*
 * Checks how the editor writes an adventure: the file's lines and columns, the name and extension
 * rules, the "a" before notes that begin like a number, and how a save replaces a file. SetUp
 * gives every test a name with outer blanks, a description with CR LF and a lone CR, and two-line
 * notes. The failure tests wrap the save in scoped fault objects that last until the end of their
 * block. They then check that the old file, the folder's listing and the notes box stay as they
 * were.
 */
#include <cerrno>
#include <filesystem>

#include "adventure_file_fixture.h"
#include "platform/filesystem.h"
#include "support/file_faults.h"

using namespace harness;

namespace {

// A section whose every text names its column in the file.
typAbschnitt sectionNamingItsColumns() {
    // Column 3 belongs to no field, so the saved line holds an empty column between c2 and c4.
    typAbschnitt s;
    s.Nummer = 1000;
    s.Story = "c1";
    s.Flag = "c2";
    s.ZielA = "c4";
    s.ZielB = "c5";
    s.ZielC = "c6";
    s.ZielD = "c7";
    s.ZielWeiter = "c8";
    s.Bild = "c9";
    s.Belohnung1 = "c10";
    s.Belohnung2 = "c11";
    s.Belohnung3 = "c12";
    s.Hintergrund = "c13";
    s.Spielerdeck = "c14";
    s.Gegnerdeck = "c15";
    s.Ueberschrift = "c16";
    s.Belohnung4 = "c17";
    s.Belohnung5 = "c18";
    s.Belohnung6 = "c19";
    s.AuswahlA = "c20";
    s.AuswahlB = "c21";
    s.AuswahlC = "c22";
    s.AuswahlD = "c23";
    s.Medaillen = "c24";
    s.Kommentar = "c25";
    s.Script = "c26";
    s.Schwierigkeit = 27;
    s.Verhalten = -28;
    s.Endtyp = 29;
    return s;
}

// Lists the entry names of a folder, used to show that a save leaves no extra file behind.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

class SavingAnAdventure : public AdventureFileTest {
  protected:
    void SetUp() override {
        editor.txtAbenteuerName.setText("  Der Held ");
        editor.txtBeschreibung.setText("Erste Zeile\r\nzweite Zeile\rdritte");
        editor.txtNotizen.setText("Notizen\r\nmehr");
    }
};

TEST_F(SavingAnAdventure, WritesEveryLineTransformedInItsColumnsAndOrder) {
    // A default record numbered 999 is written as an empty section line. It follows 1000 because
    // the save keeps the table's order.
    typAbschnitt second;
    second.Nummer = 999;
    editor.arrAbschnitte = std::vector<typAbschnitt>{sectionNamingItsColumns(), second};
    saveAs(folder.path("held.adv"));

    EXPECT_TRUE(messages.shown().empty());
    // Both the CR LF and the lone CR of the description become LF, and the name loses its outer
    // blanks.
    EXPECT_EQ(folder.read("held.adv"),
              fileOf({"Der Held", "Erste Zeile\nzweite Zeile\ndritte", std::string(kLockFiller),
                      "1000\tc1\tc2\t\tc4\tc5\tc6\tc7\tc8\tc9\tc10\tc11\tc12\tc13\tc14\tc15\tc16"
                      "\tc17\tc18\tc19\tc20\tc21\tc22\tc23\tc24\tc25\tc26\t27\t-28\t29",
                      emptySectionLine("999"), "Notizen\nmehr"}));

    ASSERT_EQ(fileDialog.requests().size(), 1u);
    const FileDialogRequest& request = fileDialog.requests()[0];
    EXPECT_EQ(request.mode, FileDialogMode::Save);
    EXPECT_EQ(request.filter, "*.adv");
    // The dialog starts in Spieldaten/Abenteuer under the folder, with *.adv as the proposed name.
    EXPECT_EQ(request.fileName, folder.path() + "/Spieldaten/Abenteuer/*.adv");
    EXPECT_TRUE(editor.CommonDialog1.cancelError());
    EXPECT_EQ(editor.caption(), "Abenteuer Generator v1.0") << "the save keeps the caption";
}

TEST_F(SavingAnAdventure, NeedsThreeCharactersOfNameCountedBeforeTrimming) {
    const struct {
        const char* name;
        bool refused;
        const char* nameLine;
    } cases[] = {{"ab", true, ""}, {"  x", false, "x"}, {"   ", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        editor.txtAbenteuerName.setText(c.name);
        if (c.refused) {
            // The refused case clicks the save button itself and checks that no dialog was
            // requested.
            editor.cmdSpeichern_Click();
            EXPECT_EQ(messages.onlyPrompt(),
                      "Bitte gib einen längeren Namen für das Abenteuer ein."_cp);
            EXPECT_TRUE(fileDialog.requests().empty());
            continue;
        }
        saveAs(folder.path("name.adv"));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(linesOf(folder.read("name.adv")).at(0), c.nameLine);
    }
}

// The check for the extension ignores case. A name that holds .adv elsewhere, or adv without a
// dot, still gets .adv appended.
TEST_F(SavingAnAdventure, AppendsTheExtensionUnlessTheNameEndsInItInAnyCase) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"held", "held.adv"},
                 {"HELD.ADV", "HELD.ADV"},
                 {"held.Adv", "held.Adv"},
                 {"held.adv.alt", "held.adv.alt.adv"},
                 {"heldadv", "heldadv.adv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        saveAs(folder.path(c.chosen));
        EXPECT_TRUE(folder.exists(c.written));
    }
    // The chosen names without the appended extension are never created.
    EXPECT_FALSE(folder.exists("held"));
    EXPECT_FALSE(folder.exists("held.adv.alt"));
}

TEST_F(SavingAnAdventure, PutsAnAInFrontOfNotesThatBeginLikeANumber) {
    const struct {
        const char* notes;
        const char* saved;
    } cases[] = {
        {"1234 Gold", "a1234 Gold"}, {"12", "a12"}, {" 5", "a 5"},     {"-1.5 Grad", "a-1.5 Grad"},
        {"Gold 1234", "Gold 1234"},  {"", ""},      {"12 34", "12 34"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        editor.txtNotizen.setText(c.notes);
        saveAs(folder.path("notizen.adv"));
        EXPECT_EQ(linesOf(folder.read("notizen.adv")).back(), c.saved);
        EXPECT_EQ(editor.txtNotizen.text(), c.saved) << "the notes box shows what was saved";
    }
}

TEST_F(SavingAnAdventure, WithoutSectionsWritesTheEmptyRecordOrNoSectionLineAtAll) {
    editor.arrAbschnitte = std::vector<typAbschnitt>(1);
    saveAs(folder.path("neu.adv"));
    EXPECT_EQ(linesOf(folder.read("neu.adv")).at(3), emptySectionLine("0"));

    editor.arrAbschnitte.reset();  // the table was never made
    saveAs(folder.path("nie.adv"));
    EXPECT_TRUE(messages.shown().empty());
    // Without a table the file holds only the name, the description, the third line and the notes.
    EXPECT_EQ(linesOf(folder.read("nie.adv")),
              (std::vector<std::string>{"Der Held", "Erste Zeile\nzweite Zeile\ndritte",
                                        std::string(kLockFiller), "Notizen\nmehr"}));
}

// Every TAB in a text becomes a blank and every CR LF or lone CR becomes LF. That is why the file
// keeps 5 lines and the section line exactly 30 columns.
TEST_F(SavingAnAdventure, KeepsTheLayoutWhateverTabsAndLineBreaksTheTextsHold) {
    typAbschnitt s = sectionNamingItsColumns();
    s.Story = "Story\r\nmit\rTab\there";
    s.AuswahlA = "eins\r\nzwei";
    s.Ueberschrift = "Kopf\rzeile";
    s.Kommentar = "mit\tTab";
    s.Script = "a = 1;\r\n\tb = 2";
    editor.arrAbschnitte = std::vector<typAbschnitt>{s};
    editor.txtAbenteuerName.setText("Name\tmit Tab");
    editor.txtBeschreibung.setText("Text\tmit Tab\r\nzwei");
    editor.txtNotizen.setText("Notiz\tmit Tab\r");
    saveAs(folder.path("tabs.adv"));

    const std::vector<std::string> lines = linesOf(folder.read("tabs.adv"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Name mit Tab");
    EXPECT_EQ(lines[1], "Text mit Tab\nzwei");
    EXPECT_EQ(lines[4], "Notiz mit Tab\n");
    const std::vector<std::string> columns = split(lines[3], "\t");
    ASSERT_EQ(columns.size(), 30u);
    EXPECT_EQ(columns[1], "Story\nmit\nTab here");
    EXPECT_EQ(columns[16], "Kopf\nzeile");
    EXPECT_EQ(columns[20], "eins\nzwei");
    EXPECT_EQ(columns[25], "mit Tab");
    EXPECT_EQ(columns[26], "a = 1;\n b = 2");
    EXPECT_EQ(columns[29], "29");
    EXPECT_EQ(editor.arrAbschnitte->at(0).AuswahlA, "eins\r\nzwei") << "the record keeps its text";
}

TEST_F(SavingAnAdventure, ReplacesAnOlderFileAndLeavesNoTemporaryFile) {
    folder.write("saves/held.adv", "alter Inhalt");
    editor.arrAbschnitte = std::vector<typAbschnitt>{sectionNamingItsColumns()};
    saveAs(folder.path("saves/held.adv"));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(linesOf(folder.read("saves/held.adv")).at(0), "Der Held");
    // The listing holds only held.adv afterwards, so no temporary file stays beside it.
    EXPECT_EQ(filesIn(nativePath(folder.path("saves"))), std::vector<std::string>{"held.adv"});
}

TEST_F(SavingAnAdventure, IntoAMissingFolderShowsTheErrorAndWritesNothing) {
    saveAs(folder.path("fehlt/held.adv"));
    EXPECT_EQ(messages.onlyPrompt(), "Pfad nicht gefunden");
    // The save does not create the folder.
    EXPECT_FALSE(folder.exists("fehlt"));
}

TEST_F(SavingAnAdventure, ThatFailsWhileWritingLeavesTheOldFileUntouched) {
    const std::string old = fileOf({"Alt", "", std::string(kLockFiller), "Notiz"});
    folder.write("saves/held.adv", old);
    // 3000 lines of about 107 bytes each come to roughly 320 KB, about five times the 64 KB limit,
    // so the write must fail partway.
    editor.arrAbschnitte = std::vector<typAbschnitt>(3000, sectionNamingItsColumns());
    editor.txtNotizen.setText("1234");

    {
        // Files may grow to 64 KB only: the new file cannot be written completely.
        const FileSizeLimit limit(64 * 1024);
        saveAs(folder.path("saves/held.adv"));
    }

    EXPECT_EQ(messages.onlyPrompt(), "Fehler beim Zugriff auf Pfad/Datei");
    // The old file keeps its bytes, and the folder holds no partial file.
    EXPECT_EQ(folder.read("saves/held.adv"), old);
    EXPECT_EQ(filesIn(nativePath(folder.path("saves"))), std::vector<std::string>{"held.adv"});
    EXPECT_EQ(editor.txtNotizen.text(), "1234") << "no \"a\" for notes that were not saved";
}

TEST_F(SavingAnAdventure, ThroughASymbolicLinkWritesTheFileItNamesAndKeepsTheLink) {
    folder.write("echt/held.adv", "alter Inhalt");
    folder.write("links/.keep", "");
    const std::filesystem::path link = nativePath(folder.path("links/held.adv"));
    // The link is relative, pointing from links to the file in echt.
    std::filesystem::create_symlink("../echt/held.adv", link);
    editor.arrAbschnitte = std::vector<typAbschnitt>{sectionNamingItsColumns()};
    saveAs(folder.path("links/held.adv"));

    EXPECT_TRUE(messages.shown().empty());
    // The link stays a link, and the new content reaches the file it names with no file left
    // beside that target.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    EXPECT_EQ(linesOf(folder.read("echt/held.adv")).at(0), "Der Held");
    EXPECT_EQ(filesIn(nativePath(folder.path("echt"))), std::vector<std::string>{"held.adv"});
}

TEST_F(SavingAnAdventure, TakesFileNamesOfUpTo255Bytes) {
    // Names of 251 to 255 bytes, .adv included, near the 255-byte name limit of common file
    // systems. Each file exists before its save, so every save replaces a file.
    for (const std::size_t length : {251u, 252u, 253u, 254u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".adv";
        SCOPED_TRACE(length);
        folder.write("lang/" + name, "alter Inhalt");
        saveAs(folder.path("lang/" + name));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(linesOf(folder.read("lang/" + name)).at(0), "Der Held");
        messages.clear();
    }
    // Five names, one per length, and nothing else in the folder.
    EXPECT_EQ(filesIn(nativePath(folder.path("lang"))).size(), 5u);
}

// A writable file in a folder that takes no new file: the save cannot replace
// it safely and says why, naming the folder.
TEST_F(SavingAnAdventure, IntoAFolderThatTakesNoNewFileSaysSoAndKeepsTheFile) {
    folder.write("saves/held.adv", "alter Inhalt");
    {
        // Within this block, creating a new file fails with EACCES, as in a folder without write
        // permission.
        const FailingSaveCall readOnlyFolder(FailingSaveCall::Call::CreateNew, EACCES);
        saveAs(folder.path("saves/held.adv"));
    }
    EXPECT_EQ(messages.onlyPrompt(),
              "Zugriff verweigert: Im Ordner „"_cp + folder.path("saves") +
                  "“ kann keine Datei angelegt werden. Die Datei „held.adv“ wird nur über eine "
                  "neue Datei in diesem Ordner ersetzt und bleibt deshalb unverändert."_cp);
    EXPECT_EQ(folder.read("saves/held.adv"), "alter Inhalt");
}
