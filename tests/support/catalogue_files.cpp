/*
 * Builds a card catalogue file: two fixed header lines, then each card line passed through the
 * line transform and ended by CR LF.
 */
#include "support/catalogue_files.h"

#include "shell/modMain.h"

namespace harness {

void writeCatalogue(const TempProgramFolder& folder, std::string_view fileName,
                    const std::vector<std::string>& cardLines) {
    std::string bytes = "Kopfzeile eins\r\nKopfzeile zwei\r\n";
    for (const std::string& line : cardLines) bytes += fctZeileUmwandeln(line) + "\r\n";
    folder.write("Spieldaten/Karten/" + std::string(fileName), bytes);
}

}  // namespace harness
