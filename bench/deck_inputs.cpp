#include "deck_inputs.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "gamedata/card_line.h"
#include "platform/filesystem.h"
#include "tools/card.h"
#include "tools/catalogue_file.h"
#include "tools/random_cards.h"

namespace bench {

namespace {

constexpr int kBeyond16Bits = 65536;
constexpr std::size_t kLargestDeckCards = 8191;

const std::vector<demo::Card>& deckCards() {
    static const std::vector<demo::Card> cards = demo::randomCards(kDeckCards, 3);
    return cards;
}

std::vector<demo::Card> cardsWith(CardNumbers numbers) {
    std::vector<demo::Card> cards = deckCards();
    for (demo::Card& card : cards) {
        if (numbers == CardNumbers::TypesBeyond16Bits) card.type += kBeyond16Bits;
        if (numbers == CardNumbers::MaxCountsBeyond16Bits) card.maxCount += kBeyond16Bits;
    }
    return cards;
}

class DeckProgramFolder {
  public:
    explicit DeckProgramFolder(CardNumbers numbers)
        : native_(std::filesystem::temp_directory_path() /
                  ("quel_bench_deck_" + std::to_string(::getpid()) + "_" +
                   std::to_string(static_cast<int>(numbers)))) {
        std::filesystem::create_directories(native_ / "Spieldaten" / "Karten");
        demo::writeCatalogueFile(
            platform::fromNativePath(native_ / "Spieldaten" / "Karten" / "katalog.txt"), "Messung",
            cardsWith(numbers));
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

void useDeckProgramFolder(CardNumbers numbers) {
    static std::map<CardNumbers, std::unique_ptr<DeckProgramFolder>> folders;
    std::unique_ptr<DeckProgramFolder>& folder = folders[numbers];
    if (!folder) folder = std::make_unique<DeckProgramFolder>(numbers);
    platform::setProgramFolder(folder->path());
}

const std::vector<std::string>& deckCardLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        for (const demo::Card& card : deckCards()) made.push_back(demo::cardLine(card));
        return made;
    }();
    return lines;
}

std::string largestDeckFile(const std::vector<std::string>& catalogue) {
    std::string bytes = "\t1\r\n\tGross\r\n\t\r\n\teig\r\n\tadv\r\n\tRizurovare\r\n";
    // The catalogue's numbers run up from 1000: its first lines have distinct ids.
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < kLargestDeckCards; ++i) ids.emplace_back(cardId(catalogue[i]));
    bytes += ids[0] + "\tA\r\n" + ids[1] + "\t1\r\n" + ids[2] + "\t1\r\n";
    for (const std::string& id : ids) bytes += id + "\t4\r\n";
    return bytes;
}

}  // namespace bench
