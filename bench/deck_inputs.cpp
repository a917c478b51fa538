/*
 * Builds the deck benchmarks' inputs from one random set of kDeckCards cards drawn once per
 * process: for each CardNumbers variant, a temporary program folder whose catalogue file holds
 * that set; the catalogue's plain lines and types; and deck files built from its card numbers.
 * Folders are made on first request, kept in a static map and removed when that map is destroyed
 * at exit, and writeDeckFile always switches back to the ordinary folder before it writes.
 */
#include "deck_inputs.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
// The catalogue's numbers run up from 1000: its first lines have distinct ids.
constexpr std::size_t kDistinctIds = 8191;
constexpr const char* kDeckHeader = "\t1\r\n\tGross\r\n\t\r\n\teig\r\n\tadv\r\n\tRizurovare\r\n";

// Every variant and every list below comes from this one vector, so all of them describe the same
// cards in the same order.
const std::vector<demo::Card>& deckCards() {
    static const std::vector<demo::Card> cards = demo::randomCards(kDeckCards, 3);
    return cards;
}

// Returns a copy with only the chosen field raised by 65,536; Ordinary returns the cards
// unchanged.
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
    // The process id and the variant's number in the folder name keep concurrent runs and the
    // three variants apart.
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
        // The error_code overload means a folder that cannot be fully removed does not make the
        // destructor throw.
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
    std::string bytes = kDeckHeader;
    std::vector<std::string> ids;
    // Needs at least 8,191 catalogue lines. The entries are the leader, one copy each of the
    // second and third ids, then four copies of all 8,191 ids: 1 + 1 + 1 + 32,764 = 32,767.
    for (std::size_t i = 0; i < kLargestDeckCards; ++i) ids.emplace_back(cardId(catalogue[i]));
    bytes += ids[0] + "\tA\r\n" + ids[1] + "\t1\r\n" + ids[2] + "\t1\r\n";
    for (const std::string& id : ids) bytes += id + "\t4\r\n";
    return bytes;
}

std::string deckFileOf(int entries, int copies) {
    const std::vector<demo::Card>& cards = deckCards();
    std::size_t leader = 0;
    while (cards[leader].type != 1 && cards[leader].type != 2) ++leader;
    std::string bytes = kDeckHeader + std::to_string(cards[leader].number) + "\tA\r\n";
    int left = entries - 1;
    // picks is left divided by copies, rounded up. For 5,000 entries with 4 copies: left is 4,999,
    // picks is 1,250 and step is 8,191 / 1,250 = 6, giving 1,249 cards of 4 copies and a last card
    // of 3 at rows 0, 6, ..., 7,494. With one entry, picks is 0 and the loop never runs.
    const auto picks = static_cast<std::size_t>((left + copies - 1) / copies);
    const std::size_t step = picks == 0 ? 1 : std::max<std::size_t>(1, kDistinctIds / picks);
    for (std::size_t i = 0; left > 0; i += step) {
        const int count = std::min(copies, left);
        bytes +=
            std::to_string(cards[i % kDistinctIds].number) + "\t" + std::to_string(count) + "\r\n";
        left -= count;
    }
    return bytes;
}

std::string writeDeckFile(const std::string& name, const std::string& bytes) {
    useDeckProgramFolder();
    const std::string path = platform::programFolder() + "/" + name;
    // Binary mode writes the CRLF line ends exactly as given.
    std::ofstream(platform::nativePath(path), std::ios::binary) << bytes;
    return path;
}

const std::vector<int>& deckCardTypes() {
    static const std::vector<int> types = [] {
        std::vector<int> made;
        for (const demo::Card& card : deckCards()) made.push_back(card.type);
        return made;
    }();
    return types;
}

}  // namespace bench
