/*
 * Makes the benchmarks' shared inputs lazily and keeps them in function-local static maps keyed by
 * size. Each size is built on its first request, and later calls return references to the same
 * objects. Catalogue files go into one folder per process, named after its id, which a static
 * TemporaryFolder removes at exit.
 */
#include "bench_inputs.h"

#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/filesystem.h"
#include "tools/card.h"
#include "tools/catalogue_file.h"
#include "tools/random_cards.h"

namespace bench {

namespace {

class TemporaryFolder {
  public:
    TemporaryFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("quel_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() {
        // The error_code overload keeps remove_all from throwing out of the destructor at exit.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

const std::vector<std::string>& textLines(std::size_t bytes) {
    static std::map<std::size_t, std::vector<std::string>> made;
    auto& lines = made[bytes];
    // An empty entry means not built yet. Lines cycle through 4096 cards until the sum reaches the
    // request, overshooting by under one line. With 60-byte lines, 100 bytes gives two lines, 120
    // bytes. A request of 0 stays empty.
    if (lines.empty()) {
        const std::vector<demo::Card> cards = demo::randomCards(4096);
        std::size_t sum = 0;
        for (std::size_t i = 0; sum < bytes; ++i) {
            lines.push_back(demo::cardLine(cards[i % cards.size()]));
            sum += lines.back().size();
        }
    }
    return lines;
}

std::size_t totalBytes(const std::vector<std::string>& lines) {
    std::size_t sum = 0;
    for (const std::string& line : lines) sum += line.size();
    return sum;
}

const std::vector<std::string>& listRows(int count) {
    static std::map<int, std::vector<std::string>> made;
    auto& rows = made[count];
    if (rows.empty())
        for (const demo::Card& card : demo::randomCards(count, 7))
            rows.push_back(card.name + " " + std::to_string(card.number));
    return rows;
}

const std::string& catalogueFile(int count) {
    static TemporaryFolder folder;
    static std::map<int, std::string> made;
    auto& path = made[count];
    // An empty path marks a catalogue not yet written; the file is written once per count.
    if (path.empty()) {
        path = platform::fromNativePath(folder.path() / ("katalog_" + std::to_string(count)));
        demo::writeCatalogueFile(path, "Messung", demo::randomCards(count));
    }
    return path;
}

}  // namespace bench
