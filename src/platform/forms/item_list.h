#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The rows of a list or combo box: text and item data. Kept in blocks so that
// inserting into a long sorted list stays cheap. A row lookup starts from the
// block of the previous lookup, so reading the rows in order costs O(1) a row.
// A copy shares the blocks with its original: each list copies a block only
// when it changes a row of it, so lists filled with the same rows hold them
// once.
class ItemList {
  public:
    struct Row {
        std::string text;
        int32_t data = 0;
    };

    int count() const { return count_; }
    // Changes with every change of the rows, non-const row access included, and
    // never comes back: equal revisions mean equal rows (a copy keeps its
    // original's revision).
    std::uint64_t revision() const { return revision_; }
    const Row& row(int index) const;
    Row& row(int index);

    // The index of the first or the last row that satisfies the predicate, or -1;
    // one walk over the blocks.
    template <class Predicate>
    int findFirst(Predicate matches) const {
        std::size_t start = 0;
        for (const auto& block : blocks_) {
            const auto found = std::find_if(block->begin(), block->end(), matches);
            if (found != block->end()) return static_cast<int>(start + (found - block->begin()));
            start += block->size();
        }
        return -1;
    }
    template <class Predicate>
    int findLast(Predicate matches) const {
        std::size_t end = static_cast<std::size_t>(count_);
        for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
            const auto found = std::find_if((*block)->rbegin(), (*block)->rend(), matches);
            if (found != (*block)->rend())
                return static_cast<int>(end - (found - (*block)->rbegin()) - 1);
            end -= (*block)->size();
        }
        return -1;
    }

    // Inserts at the position of the list's text order, after equal rows; returns it.
    int insertSorted(std::string text);
    void insertAt(int index, std::string text);  // index == count appends
    // Replaces every row with the rows given, in their order.
    void assign(std::vector<Row> rows);
    void removeAt(int index);
    void clear();

    // Whether the two lists hold all their rows in one store.
    bool sharesRowsWith(const ItemList& other) const;

  private:
    using Block = std::vector<Row>;
    static constexpr std::size_t kMaxBlock = 256;
    // The block that holds the row and the row's offset in it; the index must
    // lie inside the list.
    std::pair<std::size_t, std::size_t> locate(int index) const;
    // The block, copied first when another list shares it.
    Block& own(std::size_t block);
    void splitIfFull(std::size_t block);
    // Every change of the blocks sends the next lookup back to the first block.
    void forgetCursor() const { cursorBlock_ = 0, cursorStart_ = 0; }
    void changed();

    std::vector<std::shared_ptr<Block>> blocks_;
    int count_ = 0;
    std::uint64_t revision_ = 0;
    // The block of the last lookup and the index of its first row.
    mutable std::size_t cursorBlock_ = 0;
    mutable std::size_t cursorStart_ = 0;
};

}  // namespace platform
