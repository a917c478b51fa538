// New sections: the dialog that proposes them and the operations it calls.
#include <limits>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/frmNeuerAbschnitt.h"
#include "adventure/link_target.h"
#include "adventure/section_number.h"
#include "adventure/section_rows.h"
#include "common/sorted_rows.h"
#include "platform/convert.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

using namespace platform;

void frmAbenteuerbuilder::cmdNeuerAbschnitt_Click() {
    frmNeuerAbschnitt::instance().show();
}

namespace {

// The sections of the table: its first intAnzahlAbschnitte records.
std::span<const typAbschnitt> sectionsInUse(const frmAbenteuerbuilder& editor) {
    if (!editor.arrAbschnitte) return {};
    return editor.arrAbschnitte->records().first(editor.intAnzahlAbschnitte);
}

}  // namespace

// True when no section of the table bears the number, that is, when it is free.
bool frmAbenteuerbuilder::fctSchonVorhanden(int16_t pintNummer) {
    load();
    for (const typAbschnitt& section : sectionsInUse(*this))
        if (section.Nummer == pintNummer) return false;
    return true;
}

int16_t firstFreeSectionNumberAbove(frmAbenteuerbuilder& editor, int16_t shown) {
    editor.load();
    constexpr int kLowest = std::numeric_limits<int16_t>::min();
    constexpr int kHighest = std::numeric_limits<int16_t>::max();
    std::vector<bool> taken(kHighest - kLowest + 1);
    for (const typAbschnitt& section : sectionsInUse(editor))
        if (section.Nummer >= kLowest && section.Nummer <= kHighest)
            taken[section.Nummer - kLowest] = true;
    for (int number = shown + 1; number <= kHighest; ++number)
        if (!taken[number - kLowest]) return static_cast<int16_t>(number);
    raiseError(err::Overflow);
}

// Offers every heading in use once, in the order of its first section.
void frmAbenteuerbuilder::fctFuelleUeberschrifften() {
    load();
    ComboBox& headings = frmNeuerAbschnitt::instance().cboUeberschrift;
    headings.clear();
    // The rows added so far, kept beside the list so that each heading is
    // looked up once rather than against every row.
    std::unordered_set<std::string_view> listed;
    for (const typAbschnitt& section : sectionsInUse(*this))
        if (listed.insert(section.Ueberschrift).second) headings.addItem(section.Ueberschrift);
}

bool frmAbenteuerbuilder::fctUeberschriftSchonVorhanden(const std::string& pstrText) {
    load();
    const ComboBox& headings = frmNeuerAbschnitt::instance().cboUeberschrift;
    return lastRowWhere(headings,
                        [&](const ItemList::RowView& row) { return row.text == pstrText; }) >= 0;
}

bool frmAbenteuerbuilder::fctNeuerAbschnitt(const std::string& strNeuerAbschnitt,
                                            const std::string& strUeberschrift,
                                            const std::string& strKommentar,
                                            const std::string& strText) {
    load();
    if (firstRowKeyedBy(lstKnoten, strNeuerAbschnitt) >= 0) {
        msgBox("Diese Nummer wird schon verwendet.");
        return false;
    }

    typAbschnitt record;
    // Converted before anything changes: a number out of range stops here.
    record.Nummer = toInt32(strNeuerAbschnitt);
    record.Ueberschrift = strUeberschrift;
    record.Story = strText;
    record.Kommentar = strKommentar;

    lstKnoten.addItem(createdRow(strNeuerAbschnitt, strKommentar, strText));
    // The display runs here before the record exists; it is shown again below.
    lstKnoten.setListIndex(lstKnoten.newIndex());

    if (!arrAbschnitte) arrAbschnitte.emplace();
    arrAbschnitte->resize(intAnzahlAbschnitte + 1);
    arrAbschnitte->replace(intAnzahlAbschnitte, std::move(record));
    ++intAnzahlAbschnitte;

    subFuelleZiele();
    lstKnoten_Click();
    return true;
}
