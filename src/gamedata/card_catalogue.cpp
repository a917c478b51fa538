/*
 * Reads every file in the catalogue folder, skips each file's header lines and passes each
 * remaining line through fctZeileUmwandeln; it also looks card lines up by id. A file that raises
 * a run-time error is recorded with its error's description, and the walk goes on with the next
 * file. The lookups scan the lines in order and return the first match.
 */
#include "gamedata/card_catalogue.h"

#include <unordered_map>

#include "gamedata/card_line.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "shell/modMain.h"

using platform::operator""_cp;

namespace {

constexpr int kHeaderLines = 2;

// Each line is cut from the file's bytes and made in the line transform at once.
void readCatalogueFile(const std::string& path, const std::function<void(std::string)>& take) {
    const std::string bytes = platform::readFileBytes(path, kCatalogueFileBound);
    std::size_t position = 0;
    // A file of only one line stops after that line and gives no card line.
    for (int header = 0; header < kHeaderLines && position < bytes.size(); ++header)
        platform::nextTextLine(bytes, position);
    while (position < bytes.size())
        take(fctZeileUmwandeln(platform::nextTextLine(bytes, position)));
}

}  // namespace

std::string catalogueFolder(std::string_view programFolder) {
    return std::string(programFolder) + "/Spieldaten/Karten";
}

std::vector<CatalogueFailure> readCatalogue(std::string_view folder,
                                            const std::function<void(std::string line)>& take) {
    std::vector<CatalogueFailure> unreadable;
    const std::string base = std::string(folder) + "/";
    // Files are read in listFiles order, which sets the order of the lines.
    for (const std::string& name : platform::listFiles(folder)) {
        try {
            readCatalogueFile(base + name, take);
        } catch (const platform::RuntimeError& error) {
            unreadable.push_back({name, error.description()});
        }
    }
    return unreadable;
}

Catalogue readCatalogue(std::string_view folder) {
    Catalogue catalogue;
    catalogue.unreadable = readCatalogue(
        folder, [&catalogue](std::string line) { catalogue.lines.push_back(std::move(line)); });
    return catalogue;
}

void reportUnreadableCatalogueFiles(const std::vector<CatalogueFailure>& failures) {
    for (const CatalogueFailure& failure : failures)
        platform::msgBox("Die Kartendatei \""_cp + failure.fileName +
                         "\" konnte nicht gelesen werden: "_cp + failure.description);
}

int findCardLine(const std::vector<std::string>& lines, std::string_view id) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (cardId(lines[i]) == id) return static_cast<int>(i);
    return -1;
}

std::vector<int> findCardLines(const std::vector<std::string>& lines,
                               const std::vector<std::string_view>& ids) {
    // Duplicate ids share one entry, so unfound counts distinct ids and the walk stops once each
    // has a line.
    std::unordered_map<std::string_view, int> firstLine;
    for (std::string_view id : ids) firstLine.emplace(id, -1);
    std::size_t unfound = firstLine.size();
    for (std::size_t i = 0; i < lines.size() && unfound > 0; ++i) {
        const auto entry = firstLine.find(cardId(lines[i]));
        // Skipping ids already found keeps the first line for each; a later line with the same id
        // is ignored.
        if (entry == firstLine.end() || entry->second >= 0) continue;
        entry->second = static_cast<int>(i);
        --unfound;
    }
    std::vector<int> found;
    found.reserve(ids.size());
    // Result i belongs to ids[i]: ids {A, A, B} give three results, both A's with the same index,
    // and -1 for an id that no line has.
    for (std::string_view id : ids) found.push_back(firstLine.at(id));
    return found;
}
