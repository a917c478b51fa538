#include "deck_inputs.h"

#include <unistd.h>

#include <filesystem>

#include "platform/filesystem.h"
#include "tools/card.h"
#include "tools/catalogue_file.h"
#include "tools/random_cards.h"

namespace bench {

namespace {

const std::vector<demo::Card>& deckCards() {
    static const std::vector<demo::Card> cards = demo::randomCards(kDeckCards, 3);
    return cards;
}

class DeckProgramFolder {
  public:
    DeckProgramFolder()
        : native_(std::filesystem::temp_directory_path() /
                  ("quel_bench_deck_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(native_ / "Spieldaten" / "Karten");
        demo::writeCatalogueFile(
            platform::fromNativePath(native_ / "Spieldaten" / "Karten" / "katalog.txt"), "Messung",
            deckCards());
    }
    ~DeckProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(native_, ignored);
    }
    std::string path() const { return platform::fromNativePath(native_); }

  private:
    std::filesystem::path native_;
};

}  // namespace

void useDeckProgramFolder() {
    static const DeckProgramFolder folder;
    platform::setProgramFolder(folder.path());
}

const std::vector<std::string>& deckCardLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        for (const demo::Card& card : deckCards()) made.push_back(demo::cardLine(card));
        return made;
    }();
    return lines;
}

}  // namespace bench
