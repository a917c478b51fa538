#pragma once

// The adventure editor in a fresh program folder, with helpers that write a
// card catalogue and put sections into the editor's table without the file
// commands.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/frmAbenteuerbuilder.h"
#include "support/harness.h"

namespace editor_test {

// A plain card line of 31 fields: the number in field 0, the name in field 4.
std::string cardLine(std::string_view number, std::string_view name);

// A section record with its number, story and comment; every other field empty.
typAbschnitt section(int32_t number, std::string story = {}, std::string comment = {});

}  // namespace editor_test

class EditorTest : public harness::HarnessTest {
  protected:
    // Writes "Spieldaten/Karten/<fileName>" below the program folder: two plain
    // header lines, then the lines in the line transform. Write the catalogue
    // before the editor loads (opening it, or touching any of its controls).
    void writeCatalogue(std::string_view fileName, const std::vector<std::string>& cardLines);

    // Loads and shows the editor.
    void open();

    // Adds sections as creating them does: each record at index
    // intAnzahlAbschnitte, the count one up, its row in the list; then the link
    // lists are refilled once. Nothing is selected.
    void addSections(const std::vector<typAbschnitt>& records);
    void addSection(const typAbschnitt& record) { addSections({record}); }

    // The first row whose first four characters are the number; -1 when none.
    int rowOf(int32_t number);
    // Selects the section's row as the user would, which shows it.
    void show(int32_t number);

    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
};
