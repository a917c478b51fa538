/*
 * Builds the adventures that the benchmarks put into the editor. storySections makes text sections
 * whose answers point forward and wrap round to the first ones, and chainSection makes one link of
 * the script chain. putSectionsIntoEditor loads the editor singleton, fills its list with one
 * sorted row per section, stores the table and its count, and refills the link lists last.
 * putChainIntoEditor skips the whole rebuild when the loaded editor already has that many
 * sections.
 */
#include "bench_editor.h"

#include <string>
#include <vector>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/section_rows.h"
#include "common/sorted_rows.h"
#include "platform/text.h"

namespace bench {

using platform::operator""_cp;

namespace {

// Even and last sections lead on through ZielWeiter; odd ones name the next number in a story
// condition and keep ZielWeiter "0". For count 3: index 0 gets Weiter "1001", index 1 gets "...
// then 1002;", and index 2 gets Weiter "Ende".
typAbschnitt chainSection(int index, int count) {
    typAbschnitt s;
    s.Nummer = kChainFirstNumber + index;
    s.Flag = "1";
    const bool last = index == count - 1;
    const std::string next = last ? "Ende" : std::to_string(s.Nummer + 1);
    if (index % 2 == 0 || last) {
        s.Story = "schritt = true;\r\nzaehler = " + std::to_string(index);
        s.ZielWeiter = next;
    } else {
        s.Story = "and schritt = true, tor = false then " + next + ";\r\n";
        s.ZielWeiter = "0";
    }
    s.Script = "def tor = false";
    s.Ueberschrift = "Gang " + std::to_string(index);
    s.Kommentar = "Kette";
    return s;
}

}  // namespace

std::vector<typAbschnitt> storySections(int count) {
    std::vector<typAbschnitt> sections;
    for (int index = 0; index < count; ++index) {
        const int number = 1000 + index;
        // The modulo wraps the targets: with count 9000, index 8999 (number 9999) answers to 1000,
        // 1001 and 1002.
        const auto next = [&](int step) { return std::to_string(1000 + (index + step) % count); };
        typAbschnitt& s = sections.emplace_back();
        s.Nummer = number;
        s.Ueberschrift = "Abschnitt " + std::to_string(number);
        s.Story =
            "Der Weg führt weiter durch den Düsterwald, vorbei an moosigen Steinen.\r\n"
            "Irgendwo ruft ein Käuzchen. Du hältst inne und lauschst.\r\n"
            "Was tust du?"_cp;
        s.Flag = "0";
        s.ZielA = next(1);
        s.ZielB = next(2);
        s.ZielC = next(3);
        s.ZielD = "0";
        // Indices 49, 99, 149 and so on end the adventure, together with Endtyp 1.
        s.ZielWeiter = index % 50 == 49 ? "Ende" : "0";
        s.AuswahlA = "Weitergehen.";
        s.AuswahlB = "Dem Ruf folgen.";
        s.AuswahlC = "Umkehren.";
        s.Belohnung1 = "1011";
        s.Belohnung2 = "0";
        s.Kommentar = "Messung " + std::to_string(index);
        s.Script = "gold = true";
        s.Endtyp = static_cast<int16_t>(index % 50 == 49 ? 1 : 0);
    }
    return sections;
}

void putSectionsIntoEditor(std::vector<typAbschnitt> sections) {
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    editor.load();
    std::vector<ListRow> rows;
    for (const typAbschnitt& s : sections)
        rows.push_back(ListRow{createdRow(std::to_string(s.Nummer), s.Kommentar, s.Story)});
    sortInListOrder(rows);
    editor.lstKnoten.setRows(rows);
    // The count is read before the vector is moved from, so it still sees every section.
    editor.intAnzahlAbschnitte = static_cast<int16_t>(sections.size());
    editor.arrAbschnitte = std::move(sections);
    editor.subFuelleZiele();
}

void putChainIntoEditor(int count) {
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    // Only the count is compared, not the contents, so a loaded editor of the same size keeps what
    // it holds.
    if (editor.isLoaded() && editor.intAnzahlAbschnitte == count) return;
    std::vector<typAbschnitt> sections;
    for (int index = 0; index < count; ++index) sections.push_back(chainSection(index, count));
    putSectionsIntoEditor(std::move(sections));
}

}  // namespace bench
