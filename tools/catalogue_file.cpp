/*
 * Writes each demo catalogue set as a file in Spieldaten/Karten, then the demo adventure and its
 * decks into Spieldaten/Abenteuer. Each catalogue file starts with a title line and a count line
 * in plain text. Only the card lines that follow pass through fctZeileUmwandeln.
 */
#include "tools/catalogue_file.h"

#include <filesystem>
#include <string>

#include "platform/filesystem.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "shell/modMain.h"
#include "tools/demo_adventure.h"
#include "tools/demo_cards.h"
#include "tools/demo_decks.h"

namespace demo {

using platform::operator""_cp;

void writeCatalogueFile(std::string_view path, std::string_view title,
                        const std::vector<Card>& cards) {
    platform::TextFileWriter file(path);
    file.writeLine("Quelmark Kartenkatalog: "_cp + std::string(title));
    // The count comes from cards.size(), so it matches the number of card lines that follow.
    file.writeLine("Karten: "_cp + std::to_string(cards.size()) +
                   "; je Zeile eine Karte, 31 Felder durch Tabulatoren getrennt"_cp);
    // cardLine builds the plain 31-field line, and fctZeileUmwandeln's result is what reaches the
    // file. The header lines above skip that step.
    for (const Card& card : cards) file.writeLine(fctZeileUmwandeln(cardLine(card)));
    file.close();
}

void writeDemoGameData(std::string_view programFolder) {
    const std::string gameData = std::string(programFolder) + "/Spieldaten";
    const std::string catalogueFolder = gameData + "/Karten";
    // create_directories also creates Spieldaten itself, so both subfolders exist before any
    // writer opens a file in them.
    std::filesystem::create_directories(platform::nativePath(catalogueFolder));
    std::filesystem::create_directories(platform::nativePath(gameData + "/Abenteuer"));
    for (const CatalogueSet& set : demoCatalogue())
        writeCatalogueFile(catalogueFolder + "/" + set.fileName, set.title, set.cards);
    // The adventure and the decks are written into the same Abenteuer folder, after all catalogue
    // files.
    writeDemoAdventure(gameData + "/Abenteuer");
    writeDemoDecks(gameData + "/Abenteuer");
}

}  // namespace demo
