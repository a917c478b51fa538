// The adventure file reader on any bytes: it never crashes or hangs; a refused
// file gives a message and no content; an accepted file, saved and read
// again, gives the same adventure (the name trimmed of blanks, the notes with
// their TABs as blanks and an "a" in front when they begin like a number), and
// saving that gives the same bytes once more.

#include <cstdint>
#include <string>
#include <tuple>

#include "adventure/adventure_file.h"
#include "fuzz_support.h"
#include "platform/filesystem.h"
#include "platform/text.h"

namespace {

auto fieldsOf(const typAbschnitt& s) {
    return std::tie(s.Nummer, s.Story, s.Flag, s.ZielA, s.ZielB, s.ZielC, s.ZielD, s.ZielWeiter,
                    s.Bild, s.Belohnung1, s.Belohnung2, s.Belohnung3, s.Belohnung4, s.Belohnung5,
                    s.Belohnung6, s.Hintergrund, s.Spielerdeck, s.Gegnerdeck, s.Ueberschrift,
                    s.AuswahlA, s.AuswahlB, s.AuswahlC, s.AuswahlD, s.Medaillen, s.Kommentar,
                    s.Script, s.Schwierigkeit, s.Verhalten, s.Endtyp);
}

std::string_view afterNumber(std::string_view row) {
    return row.substr(row.find("; "));
}

// Saves as the editor does and returns the file's bytes.
std::string save(const AdventureFileContent& content, const std::string& path) {
    writeAdventureFile(path, {.name = content.name,
                              .description = content.description,
                              .locked = content.locked,
                              .sections = content.sections,
                              .notes = content.notes});
    return fuzz::programFolder().read(platform::bareFileName(path));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using fuzz::check;
    harness::TempProgramFolder& folder = fuzz::programFolder();
    folder.write("eingabe.adv", fuzz::bytes(data, size));
    const AdventureReadResult first = readAdventureFile(folder.path("eingabe.adv"));
    if (!first.problem.empty()) {
        check(first.content.sections.empty() && first.content.name.empty(),
              "a refused file gives no content");
        return 0;
    }
    const AdventureFileContent& read = first.content;
    check(read.sections.size() == read.rows.size(), "one list row per section");

    const std::string saved = save(read, folder.path("gespeichert.adv"));
    const AdventureReadResult second = readAdventureFile(folder.path("gespeichert.adv"));
    check(second.problem.empty(), "a saved file is read again");
    const AdventureFileContent& again = second.content;
    check(again.name == platform::trim(read.name), "the name comes back, trimmed");
    check(again.description == read.description, "the description comes back");
    check(again.locked == read.locked, "the lock comes back");
    check(again.sections.size() == read.sections.size(), "every section comes back");
    for (std::size_t i = 0; i < read.sections.size(); ++i)
        check(fieldsOf(again.sections[i]) == fieldsOf(read.sections[i]),
              "each section comes back field by field");
    // A row begins with the number as the file wrote it ("1e3" is saved as "1000").
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        check(afterNumber(again.rows[i]) == afterNumber(read.rows[i]),
              "the list rows come back after their number");
    // The notes line must not read as a section line: its TABs are saved as blanks.
    const std::string notes = platform::replace(read.notes, "\t", " ");
    check(again.notes == (notesNeedMarker(notes) ? "a" + notes : notes),
          "the notes come back, TABs as blanks, with an \"a\" before a number");
    check(save(again, folder.path("nochmals.adv")) == saved, "saving again gives the same bytes");
    return 0;
}
