// Writes the demo game data into a program folder, or a large random catalogue:
//   make_demo_data PROGRAM_FOLDER
//   make_demo_data --catalogue PATH COUNT [SEED]

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "tools/catalogue_checks.h"
#include "tools/catalogue_file.h"
#include "tools/demo_adventure.h"
#include "tools/demo_cards.h"
#include "tools/demo_decks.h"
#include "tools/random_cards.h"

namespace {

int usage() {
    std::cerr << "usage: make_demo_data PROGRAM_FOLDER\n"
                 "       make_demo_data --catalogue PATH COUNT [SEED]\n";
    return 2;
}

// The demo cards must be complete before they go out: a broken table fails the build.
bool demoCardsAreSound() {
    std::vector<demo::Card> all;
    for (const demo::CatalogueSet& set : demo::demoCatalogue())
        all.insert(all.end(), set.cards.begin(), set.cards.end());
    std::vector<std::string> problems = demo::cardProblems(all);
    for (const std::string& code : demo::missingCodes(all))
        problems.push_back("no card uses " + code);
    for (const std::string& problem : problems) std::cerr << "make_demo_data: " << problem << "\n";
    return problems.empty();
}

// The demo adventure must hang together: every link leads to a section, every
// reward is a demo card, every deck of a duel is a demo deck of demo cards.
bool demoAdventureIsSound() {
    std::vector<std::string> problems = demo::adventureProblems(demo::demoAdventure());
    for (std::string& problem : demo::demoDeckProblems()) problems.push_back(std::move(problem));
    for (const std::string& problem : problems) std::cerr << "make_demo_data: " << problem << "\n";
    return problems.empty();
}

std::string programPath(const char* argument) {
    return platform::fromNativePath(std::filesystem::path(argument));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 1 && args[0] != "--catalogue") {
            if (!demoCardsAreSound() || !demoAdventureIsSound()) return 1;
            demo::writeDemoGameData(programPath(argv[1]));
            return 0;
        }
        if ((args.size() == 3 || args.size() == 4) && args[0] == "--catalogue") {
            const int count = std::atoi(args[2].c_str());
            const auto seed =
                args.size() == 4 ? static_cast<std::uint32_t>(std::stoul(args[3])) : 1u;
            if (count < 0) return usage();
            demo::writeCatalogueFile(programPath(argv[2]), "Zufallskarten",
                                     demo::randomCards(count, seed));
            return 0;
        }
    } catch (const platform::RuntimeError& error) {
        std::cerr << "make_demo_data: error " << error.number() << ": "
                  << platform::cp1252ToUtf8(error.description()) << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "make_demo_data: " << error.what() << "\n";
        return 1;
    }
    return usage();
}
