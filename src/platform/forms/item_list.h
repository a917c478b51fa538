#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The rows of a list or combo box: text and item data. Kept in blocks so that
// inserting into a long sorted list stays cheap; a block holds its rows' texts
// one after another in one buffer, so a row costs its text and twelve bytes.
// A row lookup starts from the block of the previous lookup, so reading the
// rows in order costs O(1) a row.
// A copy shares the blocks with its original: each list copies a block only
// when it changes a row of it, so lists filled with the same rows hold them
// once.
class ItemList {
  public:
    // A row as it is handed to the list.
    struct Row {
        std::string text;
        int32_t data = 0;
    };
    // A row as the list holds it; its text is valid until the list changes.
    struct RowView {
        std::string_view text;
        int32_t data = 0;
    };

    int count() const { return count_; }
    // Changes with every change of the rows and never comes back: equal
    // revisions mean equal rows (a copy keeps its original's revision).
    std::uint64_t revision() const { return revision_; }
    RowView row(int index) const;
    // Replace a row's text or item data in place.
    void setText(int index, std::string_view text);
    void setData(int index, int32_t data);

    // The index of the first or the last row that satisfies the predicate, or -1;
    // one walk over the blocks.
    template <class Predicate>
    int findFirst(Predicate matches) const {
        std::size_t start = 0;
        for (const auto& block : blocks_) {
            const std::size_t found = block->findFirst(matches);
            if (found < block->size()) return static_cast<int>(start + found);
            start += block->size();
        }
        return -1;
    }
    template <class Predicate>
    int findLast(Predicate matches) const {
        std::size_t end = static_cast<std::size_t>(count_);
        for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
            end -= (*block)->size();
            const std::size_t found = (*block)->findLast(matches);
            if (found < (*block)->size()) return static_cast<int>(end + found);
        }
        return -1;
    }

    // Inserts at the position of the list's text order, after equal rows; returns it.
    int insertSorted(std::string_view text);
    void insertAt(int index, std::string_view text);  // index == count appends
    // Replaces every row with the rows given, in their order.
    void assign(std::vector<Row> rows);
    void removeAt(int index);
    void clear();

    // Whether the two lists hold all their rows in one store.
    bool sharesRowsWith(const ItemList& other) const;
    // The bytes the list holds for its rows' texts, the room kept for more
    // and for texts replaced included.
    std::size_t textRoom() const;

  private:
    // Up to kMaxBlock rows: their texts in one buffer, and for each row where
    // its text starts, its length and its item data. Texts of rows removed or
    // replaced leave unused bytes, given back when they are the larger part.
    class Block {
      public:
        Block() = default;
        // The rows given, packed; their texts are given back as they are taken.
        Block(Row* first, Row* last);
        std::size_t size() const { return entries_.size(); }
        RowView at(std::size_t index) const { return view(entries_[index]); }
        // The offset of the first row that satisfies the predicate; size() when none does.
        template <class Predicate>
        std::size_t findFirst(Predicate& matches) const {
            const auto found =
                std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& entry) { return matches(view(entry)); });
            return static_cast<std::size_t>(found - entries_.begin());
        }
        // The offset of the last row that satisfies the predicate; size() when none does.
        template <class Predicate>
        std::size_t findLast(Predicate& matches) const {
            const auto found =
                std::find_if(entries_.rbegin(), entries_.rend(),
                             [&](const Entry& entry) { return matches(view(entry)); });
            return found == entries_.rend() ? size()
                                            : static_cast<std::size_t>(entries_.rend() - found) - 1;
        }
        void insert(std::size_t index, std::string_view text, int32_t data);
        void erase(std::size_t index);
        void setText(std::size_t index, std::string_view text);
        void setData(std::size_t index, int32_t data) { entries_[index].data = data; }
        std::size_t textRoom() const { return chars_.capacity(); }
        // Moves the rows from the index on into a new block.
        Block splitAt(std::size_t index);
        // The same rows, their texts packed without gaps.
        Block packed() const;

      private:
        struct Entry {
            uint32_t start;
            uint32_t length;
            int32_t data;
        };
        RowView view(const Entry& entry) const {
            return {std::string_view(chars_.data() + entry.start, entry.length), entry.data};
        }
        void append(std::string_view text, int32_t data);
        void packIfMostlyUnused();

        std::string chars_;
        std::vector<Entry> entries_;
        std::size_t unused_ = 0;
    };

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
