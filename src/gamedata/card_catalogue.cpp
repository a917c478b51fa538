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

void readCatalogueFile(const std::string& path, std::vector<std::string>& lines) {
    platform::TextFileReader file(path, kCatalogueFileBound);
    for (int header = 0; header < kHeaderLines && !file.atEnd(); ++header) file.readLine();
    while (!file.atEnd()) lines.push_back(fctZeileUmwandeln(file.readLine()));
}

}  // namespace

std::string catalogueFolder(std::string_view programFolder) {
    return std::string(programFolder) + "/Spieldaten/Karten";
}

Catalogue readCatalogue(std::string_view folder) {
    Catalogue catalogue;
    const std::string base = std::string(folder) + "/";
    for (const std::string& name : platform::listFiles(folder)) {
        try {
            readCatalogueFile(base + name, catalogue.lines);
        } catch (const platform::RuntimeError& error) {
            catalogue.unreadable.push_back({name, error.description()});
        }
    }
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
    std::unordered_map<std::string_view, int> firstLine;
    for (std::string_view id : ids) firstLine.emplace(id, -1);
    std::size_t unfound = firstLine.size();
    for (std::size_t i = 0; i < lines.size() && unfound > 0; ++i) {
        const auto entry = firstLine.find(cardId(lines[i]));
        if (entry == firstLine.end() || entry->second >= 0) continue;
        entry->second = static_cast<int>(i);
        --unfound;
    }
    std::vector<int> found;
    found.reserve(ids.size());
    for (std::string_view id : ids) found.push_back(firstLine.at(id));
    return found;
}
