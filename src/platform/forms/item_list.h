#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The rows of a list or combo box: text and item data. Kept in blocks so that
// inserting into a long sorted list stays cheap; row lookups walk the blocks.
class ItemList {
  public:
    struct Row {
        std::string text;
        int32_t data = 0;
    };

    int count() const { return count_; }
    const Row& row(int index) const;
    Row& row(int index);

    // The index of the first or the last row that satisfies the predicate, or -1;
    // one walk over the blocks.
    template <class Predicate>
    int findFirst(Predicate matches) const {
        int index = 0;
        for (const auto& block : blocks_)
            for (const Row& row : block) {
                if (matches(row)) return index;
                ++index;
            }
        return -1;
    }
    template <class Predicate>
    int findLast(Predicate matches) const {
        int index = count_;
        for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
            for (auto row = block->rbegin(); row != block->rend(); ++row) {
                --index;
                if (matches(*row)) return index;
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

  private:
    static constexpr std::size_t kMaxBlock = 256;
    std::pair<std::size_t, std::size_t> locate(int index) const;
    void splitIfFull(std::size_t block);

    std::vector<std::vector<Row>> blocks_;
    int count_ = 0;
};

}  // namespace platform
