/*
 * Helpers for editor tests: card lines for catalogue files, bare section records, and fixture
 * methods that fill the editor's table and row list and select a section's row.
 */
#include "editor_fixture.h"

#include "adventure/section_rows.h"
#include "support/catalogue_files.h"

namespace editor_test {

// Builds a card line of 31 TAB-separated columns: the number, then "1", "2", "1", the name as
// column 4, and f5 to f30.
std::string cardLine(std::string_view number, std::string_view name) {
    std::string line(number);
    const std::string fields[] = {"1", "2", "1", std::string(name)};
    for (const std::string& field : fields) line += "\t" + field;
    for (int field = 5; field <= 30; ++field) line += "\tf" + std::to_string(field);
    return line;
}

typAbschnitt section(int32_t number, std::string story, std::string comment) {
    typAbschnitt record;
    record.Nummer = number;
    record.Story = std::move(story);
    record.Kommentar = std::move(comment);
    return record;
}

}  // namespace editor_test

void EditorTest::writeCatalogue(std::string_view fileName,
                                const std::vector<std::string>& cardLines) {
    harness::writeCatalogue(folder, fileName, cardLines);
}

void EditorTest::open() {
    editor.show();
}

// Appends each record at index intAnzahlAbschnitte, growing the table by one each time, and adds
// its row. The target lists are filled once after all records.
void EditorTest::addSections(const std::vector<typAbschnitt>& records) {
    // Makes the table first when the editor has none.
    if (!editor.arrAbschnitte) editor.arrAbschnitte.emplace();
    for (const typAbschnitt& record : records) {
        editor.arrAbschnitte->resize(editor.intAnzahlAbschnitte + 1);
        editor.arrAbschnitte->replace(editor.intAnzahlAbschnitte, record);
        ++editor.intAnzahlAbschnitte;
        editor.lstKnoten.addItem(createdRow(cstr(static_cast<long long>(record.Nummer)),
                                            record.Kommentar, record.Story));
    }
    editor.subFuelleZiele();
}

// Compares the first four characters of each row with the first four of the number's text. Returns
// the first matching row, or -1 when no row matches.
int EditorTest::rowOf(int32_t number) {
    const std::string key = left(cstr(static_cast<long long>(number)), 4);
    for (int row = 0; row < editor.lstKnoten.listCount(); ++row)
        if (left(editor.lstKnoten.list(row), 4) == key) return row;
    return -1;
}

void EditorTest::show(int32_t number) {
    harness::select(editor.lstKnoten, rowOf(number));
}
