/*
 * Saves an adventure, loads it and saves it again, and checks that the second file equals the
 * first byte for byte. It also checks that notes which read as a number come back as notes.
 * richSection gives a record with umlauts, CR LF breaks, empty and filled targets, a script and
 * three numbers, so every kind of column is written.
 */
#include "adventure_file_fixture.h"

using namespace harness;

namespace {

typAbschnitt richSection(int32_t number) {
    typAbschnitt s;
    s.Nummer = number;
    s.Story = "Über die Brücke\r\nzum Tor –\r\n„Halt!“ ruft die Wache."_cp;
    s.Flag = "0";
    s.ZielA = "1001";
    s.ZielB = "0";
    s.ZielC = "1002";
    s.ZielD = "0";
    s.ZielWeiter = "Ende";
    s.Bild = "brücke.jpg"_cp;
    s.Belohnung1 = "1011";
    s.Belohnung2 = "0";
    s.Belohnung6 = "2019";
    s.Spielerdeck = "held.dec";
    s.Gegnerdeck = "wache.dec";
    s.Ueberschrift = "Die Brücke"_cp;
    s.AuswahlA = "Kämpfen."_cp;
    s.AuswahlC = "Fliehen.";
    s.Medaillen = "2";
    s.Kommentar = "Duell an der Brücke"_cp;
    s.Script = "def tor = false; gold = true";
    s.Schwierigkeit = 3;
    s.Verhalten = -1;
    s.Endtyp = 1;
    return s;
}

}  // namespace

class AdventureRoundTrip : public AdventureFileTest {};

TEST_F(AdventureRoundTrip, ASavedFileLoadedAndSavedAgainIsTheSameByteForByte) {
    editor.txtAbenteuerName.setText(" Die Brücke "_cp);
    editor.txtBeschreibung.setText("Ein Abenteuer\r\nmit Umlauten: äöüß"_cp);
    editor.txtNotizen.setText("2024 begonnen\r\nweiter");
    // Two records numbered 1002 check that equal numbers survive the round trip, in their order.
    editor.arrAbschnitte =
        std::vector<typAbschnitt>{richSection(1002), richSection(1000), richSection(1002)};
    saveAs(folder.path("erst.adv"));
    loadFrom(folder.path("erst.adv"));
    saveAs(folder.path("zweit.adv"));

    EXPECT_TRUE(messages.shown().empty());
    const std::string first = folder.read("erst.adv");
    EXPECT_EQ(folder.read("zweit.adv"), first);
    EXPECT_EQ(first.find("Brücke"_cp), std::string::npos) << "the letters are rotated";
    // The notes begin with a number, so the save puts an "a" in front of them, and the load keeps
    // it.
    EXPECT_EQ(editor.txtNotizen.text(), "a2024 begonnen\r\nweiter");

    ASSERT_EQ(editor.intAnzahlAbschnitte, 3);
    // Index 1 holds section 1000, because the table keeps the file's order.
    const typAbschnitt& loaded = editor.arrAbschnitte->at(1);
    const typAbschnitt original = richSection(1000);
    EXPECT_EQ(loaded.Nummer, original.Nummer);
    EXPECT_EQ(loaded.Story, original.Story);
    EXPECT_EQ(loaded.Kommentar, original.Kommentar);
    EXPECT_EQ(loaded.Belohnung6, original.Belohnung6);
    EXPECT_EQ(loaded.Verhalten, original.Verhalten);
    // The name loses its outer blanks in the save.
    EXPECT_EQ(editor.txtAbenteuerName.text(), "Die Brücke"_cp);
    EXPECT_EQ(editor.txtBeschreibung.text(), "Ein Abenteuer\r\nmit Umlauten: äöüß"_cp);
}

// Notes that read as a number come back as notes: the "a" goes in front of
// notes that begin like a number as the file holds them, where a TAB stands
// as a blank; the reader takes a last line too short for a section as notes.
TEST_F(AdventureRoundTrip, NotesThatReadAsANumberComeBackAsNotes) {
    const struct {
        const char* notes;
        const char* saved;  // the notes box after the save
        const char* loaded;
    } cases[] = {{"    1", "    1", "    1"},
                 {"1.5e3", "1.5e3", "1.5e3"},
                 {"12", "a12", "a12"},
                 {"123\tGold", "a123\tGold", "a123 Gold"},
                 {"1\t\t", "a1\t\t", "a1  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        // Name, notes and table are set anew in each case, because the previous case's load
        // replaced them.
        editor.txtAbenteuerName.setText("Zahlen");
        editor.txtNotizen.setText(c.notes);
        editor.arrAbschnitte = std::vector<typAbschnitt>{richSection(1000)};
        saveAs(folder.path("zahlen.adv"));
        EXPECT_EQ(editor.txtNotizen.text(), c.saved);
        loadFrom(folder.path("zahlen.adv"));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(editor.txtNotizen.text(), c.loaded);
        EXPECT_EQ(editor.intAnzahlAbschnitte, 1);
    }
}
