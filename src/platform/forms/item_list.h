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

    // Inserts at the position of the list's text order, after equal rows; returns it.
    int insertSorted(std::string text);
    void insertAt(int index, std::string text);  // index == count appends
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
