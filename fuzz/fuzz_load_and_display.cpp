// Any bytes loaded as an adventure through the editor's "Abenteuer &laden",
// as a person would. Each input meets the editor showing the same adventure
// before (the previous adventure). What must hold:
//  - a refused file shows a message and leaves the editor as it was;
//  - an accepted file gives one list row per section, and whichever row is
//    clicked, the fields shown belong to intAktuelleNummer's section;
//  - saved through "Abenteuer &speichern" and loaded again, it gives the same
//    adventure (the name trimmed, the notes with their TABs as blanks and an
//    "a" in front when they begin like a number; an adventure without
//    sections comes back with the table's empty section 0).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "adventure/adventure_file.h"
#include "adventure/frmAbenteuerbuilder.h"
#include "fuzz_support.h"
#include "platform/text.h"
#include "shell/modMain.h"
#include "support/driver.h"
#include "window_hosts.h"

namespace {

using fuzz::check;

bench::CountedMessages& messages = fuzz::windowHosts().messages;
bench::ChosenFile& dialog = fuzz::windowHosts().dialog;

frmAbenteuerbuilder& openEditor() {
    static frmAbenteuerbuilder& editor = [&]() -> frmAbenteuerbuilder& {
        harness::TempProgramFolder& folder = fuzz::programFolder();
        // A small catalogue, so that the reward lists have cards to select.
        std::string catalogue = "Kopf\r\nKopf\r\n";
        for (const char* card : {"1001\t1\t2\t1\tAdler\t5", "2002\t1\t3\t2\tSchildwall\t7"})
            catalogue += fctZeileUmwandeln(card) + "\r\n";
        folder.write("Spieldaten/Karten/karten.txt", catalogue);
        std::string previous;
        for (const char* line :
             {"Vorher", "Das Abenteuer davor", "",
              "1000\tAm Anfang\t0\t\t1001\t0\t0\t0\t1001\t"
              "\t1001\t\t\t\t\t\tAnfang\t\t\t\t\t\t\t\t\tvorher\tdef a = true\t0\t0\t0",
              "1001\tDanach\t1\t\t0\t0\t0\t0\tEnde\t\t2002\t\t\t\t\t\tDanach\t\t\t\t\t\t\t\t\t"
              "\t\t1\t2\t1",
              "Notizen davor"})
            previous += fctZeileUmwandeln(line) + "\r\n";
        folder.write("Spieldaten/Abenteuer/vorher.adv", previous);
        frmAbenteuerbuilder::instance().show();
        return frmAbenteuerbuilder::instance();
    }();
    return editor;
}

std::string sectionText(const typAbschnitt& s) {
    std::string text = std::to_string(s.Nummer);
    for (const std::string* field :
         {&s.Story,       &s.Flag,       &s.ZielA,        &s.ZielB,      &s.ZielC,
          &s.ZielD,       &s.ZielWeiter, &s.Bild,         &s.Belohnung1, &s.Belohnung2,
          &s.Belohnung3,  &s.Belohnung4, &s.Belohnung5,   &s.Belohnung6, &s.Hintergrund,
          &s.Spielerdeck, &s.Gegnerdeck, &s.Ueberschrift, &s.AuswahlA,   &s.AuswahlB,
          &s.AuswahlC,    &s.AuswahlD,   &s.Medaillen,    &s.Kommentar,  &s.Script})
        text += '\t' + *field;
    return text + '\t' + std::to_string(s.Schwierigkeit) + '\t' + std::to_string(s.Verhalten) +
           '\t' + std::to_string(s.Endtyp);
}

// Everything a load may change, the fields shown included.
std::vector<std::string> editorState(frmAbenteuerbuilder& e) {
    std::vector<std::string> state = {e.caption(),
                                      e.txtAbenteuerName.text(),
                                      e.txtBeschreibung.text(),
                                      e.txtNotizen.text(),
                                      e.txtNummer.text(),
                                      e.txtUeberschrift.text(),
                                      e.txtStory.text(),
                                      e.cboWeiter.text(),
                                      e.cboBelohnung1.text(),
                                      std::to_string(e.intAnzahlAbschnitte),
                                      std::to_string(e.intAktuelleNummer),
                                      std::to_string(e.lstKnoten.listIndex())};
    for (int row = 0; row < e.lstKnoten.listCount(); ++row) state.push_back(e.lstKnoten.list(row));
    if (e.arrAbschnitte)
        for (const typAbschnitt& s : *e.arrAbschnitte) state.push_back(sectionText(s));
    return state;
}

// The section a number names: the first with it, as the editor finds it.
const typAbschnitt* sectionNumbered(frmAbenteuerbuilder& e, int32_t number) {
    if (!e.arrAbschnitte) return nullptr;
    for (const typAbschnitt& s : *e.arrAbschnitte)
        if (s.Nummer == number) return &s;
    return nullptr;
}

// The fields shown belong to the section intAktuelleNummer names, or show no
// section at all: the number 0, every text empty, no kind selected.
void checkShownSection(frmAbenteuerbuilder& e) {
    if (e.cboFlag.listIndex() < 0) {
        check(e.txtNummer.text() == "0" && e.txtUeberschrift.text().empty() &&
                  e.txtStory.text().empty() && e.cboWeiter.listIndex() < 0,
              "fields that show no section are empty");
        return;
    }
    const typAbschnitt* s = sectionNumbered(e, e.intAktuelleNummer);
    check(s != nullptr, "the section shown is in the table");
    check(e.txtNummer.text() == platform::cstr(static_cast<long long>(s->Nummer)),
          "the number shown is intAktuelleNummer");
    const std::pair<const platform::TextBox*, const std::string*> texts[] = {
        {&e.txtUeberschrift, &s->Ueberschrift},
        {&e.txtKommentar, &s->Kommentar},
        {&e.txtStory, &s->Story},
        {&e.txtScript, &s->Script},
        {&e.txtMedaillen, &s->Medaillen},
        {&e.txtAuswahlA, &s->AuswahlA},
        {&e.txtAuswahlB, &s->AuswahlB},
        {&e.txtAuswahlC, &s->AuswahlC},
        {&e.txtAuswahlD, &s->AuswahlD},
        {&e.txtSpielerdeck, &s->Spielerdeck},
        {&e.txtGegnerdeck, &s->Gegnerdeck},
        {&e.txtBild, &s->Bild},
        {&e.txtHintergrund, &s->Hintergrund}};
    for (const auto& [box, field] : texts)
        check(box->text() == *field,
              box->name() + " shows a field of another section than intAktuelleNummer's");
    check(e.cboFlag.listIndex() == (s->Flag == "1" ? 1 : 0), "the kind shown is the section's");
    const std::pair<const platform::ComboBox*, const std::string*> links[] = {
        {&e.cboA, &s->ZielA},
        {&e.cboB, &s->ZielB},
        {&e.cboC, &s->ZielC},
        {&e.cboD, &s->ZielD},
        {&e.cboWeiter, &s->ZielWeiter}};
    for (const auto& [box, target] : links)
        check(box->text() == *target || box->listIndex() == 0,
              box->name() + " shows another target than its section's, or none");
}

void load(frmAbenteuerbuilder& e, const std::string& path) {
    dialog.path = path;
    harness::click(e.cmdLaden);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    frmAbenteuerbuilder& e = openEditor();
    harness::TempProgramFolder& folder = fuzz::programFolder();
    const int messagesBefore = messages.shown;
    load(e, folder.path("Spieldaten/Abenteuer/vorher.adv"));
    harness::select(e.lstKnoten, 1);
    check(messages.shown == messagesBefore && e.intAktuelleNummer == 1001,
          "the previous adventure is shown");
    folder.write("Spieldaten/Abenteuer/eingabe.adv", fuzz::bytes(data, size));

    const std::vector<std::string> before = editorState(e);
    load(e, folder.path("Spieldaten/Abenteuer/eingabe.adv"));
    if (messages.shown != messagesBefore) {
        check(editorState(e) == before, "a refused file leaves the editor as it was");
        return 0;
    }

    check(e.lstKnoten.listCount() == e.intAnzahlAbschnitte, "one list row per section");
    checkShownSection(e);
    for (int row = 0; row < e.lstKnoten.listCount(); ++row) {
        harness::select(e.lstKnoten, row);
        checkShownSection(e);
    }

    if (e.txtAbenteuerName.text().size() < 3) harness::type(e.txtAbenteuerName, "Fuzz");
    dialog.path = folder.path("Spieldaten/Abenteuer/gespeichert.adv");
    harness::click(e.cmdSpeichern);
    check(messages.shown == messagesBefore, "the adventure is saved without a message");
    const std::vector<std::string> saved = editorState(e);
    const bool noSection = e.intAnzahlAbschnitte == 0;
    load(e, folder.path("Spieldaten/Abenteuer/gespeichert.adv"));
    check(messages.shown == messagesBefore, "the saved adventure loads without a message");
    const std::vector<std::string> again = editorState(e);
    check(again[1] == platform::trim(saved[1]), "the name comes back, trimmed");
    check(again[2] == saved[2], "the description comes back");
    // The notes line must not read as a section line: its TABs are saved as blanks.
    const std::string notes = platform::replace(saved[3], "\t", " ");
    check(again[3] == (notesNeedMarker(notes) ? "a" + notes : notes),
          "the notes come back, TABs as blanks, with an \"a\" before a number");
    const std::size_t firstRow = 12;
    if (noSection) {
        // An adventure without sections is saved with its table's one empty record.
        check(e.intAnzahlAbschnitte == 1 && (*e.arrAbschnitte)[0].Nummer == 0,
              "an adventure without sections comes back with the empty section 0");
        return 0;
    }
    check(again.size() == saved.size(), "the same number of rows and sections come back");
    // A row begins with the number as the file wrote it ("0500" is saved as
    // "500"), which may move the row in the sorted list.
    const std::size_t firstSection = firstRow + e.lstKnoten.listCount();
    const auto rowsAfterTheirNumber = [&](const std::vector<std::string>& state) {
        std::vector<std::string> rows;
        for (std::size_t i = firstRow; i < firstSection; ++i)
            rows.push_back(state[i].substr(state[i].find("; ")));
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    check(rowsAfterTheirNumber(again) == rowsAfterTheirNumber(saved),
          "the list rows come back after their number");
    for (std::size_t i = firstSection; i < again.size(); ++i)
        check(again[i] == saved[i], "every section comes back field by field");
    return 0;
}
