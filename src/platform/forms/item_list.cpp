/*
 * Implements the block store behind ItemList. Rows live in shared, copy-on-write blocks of up to
 * kMaxBlock rows, and each block packs its texts into one string. Reads go through locate, which
 * walks from a cached cursor block; writes go through own, which first copies a block that another
 * list still holds. Inserts may split an overfull block in two, and each change that adds, removes
 * or moves rows calls changed(), which resets the cursor and takes a fresh revision from a counter
 * shared by every list. Removing or rewriting a text only marks its bytes unused; a block repacks
 * itself once unused bytes pass both kLeastUnusedToPack and half its buffer.
 */
#include "platform/forms/item_list.h"

#include <tuple>

#include "platform/collation.h"

namespace platform {

namespace {

std::uint64_t newRevision() {
    // One counter for every list that only grows, starting at 1, so no list ever gets a revision
    // another list already has, and the 0 of a new list is never issued.
    static std::uint64_t last = 0;
    return ++last;
}

// Texts removed or replaced in a block are given back once they are more than
// half of its buffer and more than this.
constexpr std::size_t kLeastUnusedToPack = 256;

}  // namespace

// --- a block of rows ---

ItemList::Block::Block(Row* first, Row* last) {
    std::size_t length = 0;
    // Sizing the buffer to the exact total makes the block start packed, with no unused bytes.
    for (const Row* row = first; row != last; ++row) length += row->text.size();
    chars_.reserve(length);
    entries_.reserve(static_cast<std::size_t>(last - first));
    for (Row* row = first; row != last; ++row) {
        append(row->text, row->data);
        // Swapping with an empty string frees each source text as soon as it is copied, so the
        // rows are not held twice for long.
        std::string().swap(row->text);
    }
}

void ItemList::Block::append(std::string_view text, int32_t data) {
    entries_.push_back(
        {static_cast<uint32_t>(chars_.size()), static_cast<uint32_t>(text.size()), data});
    chars_.append(text);
}

void ItemList::Block::insert(std::size_t index, std::string_view text, int32_t data) {
    append(text, data);
    // The new entry is appended and then rotated into place, while its text always goes at the end
    // of the buffer. Example: entries A B C, inserting X at 1 gives A B C X, then the rotation
    // gives A X B C.
    std::rotate(entries_.begin() + static_cast<std::ptrdiff_t>(index), entries_.end() - 1,
                entries_.end());
}

void ItemList::Block::erase(std::size_t index) {
    // Only the entry goes; its bytes stay in chars_ and count as unused until a repack.
    unused_ += entries_[index].length;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    packIfMostlyUnused();
}

void ItemList::Block::setText(std::size_t index, std::string_view text) {
    Entry& entry = entries_[index];
    if (text.size() <= entry.length) {
        // A text that fits overwrites the old one in place, and the leftover bytes become unused:
        // replacing a 10-byte text with 4 bytes adds 6 to unused_.
        chars_.replace(entry.start, text.size(), text);
        unused_ += entry.length - text.size();
        entry.length = static_cast<uint32_t>(text.size());
    } else {
        // A longer text is written at the end of the buffer, and all of the old bytes become
        // unused.
        unused_ += entry.length;
        entry.start = static_cast<uint32_t>(chars_.size());
        entry.length = static_cast<uint32_t>(text.size());
        chars_.append(text);
    }
    packIfMostlyUnused();
}

ItemList::Block ItemList::Block::splitAt(std::size_t index) {
    Block upper;
    // The rows from the index on are copied into a fresh packed block; this block then keeps the
    // first index rows and repacks, dropping the gaps the moved texts leave.
    for (std::size_t i = index; i < size(); ++i) upper.append(at(i).text, entries_[i].data);
    entries_.resize(index);
    *this = packed();
    return upper;
}

ItemList::Block ItemList::Block::packed() const {
    Block copy;
    copy.chars_.reserve(chars_.size() - unused_);
    copy.entries_.reserve(entries_.size());
    for (std::size_t i = 0; i < size(); ++i) copy.append(at(i).text, entries_[i].data);
    return copy;
}

void ItemList::Block::packIfMostlyUnused() {
    // Both tests must hold: 300 unused bytes in a 500-byte buffer trigger a repack, but 200 unused
    // in a 300-byte buffer do not, because 200 is not above 256.
    if (unused_ > kLeastUnusedToPack && unused_ > chars_.size() / 2) *this = packed();
}

// --- the list ---

void ItemList::changed() {
    forgetCursor();
    revision_ = newRevision();
}

std::pair<std::size_t, std::size_t> ItemList::locate(int index) const {
    const auto wanted = static_cast<std::size_t>(index);
    // Walk from the last lookup's block, or from an end of the list when that is nearer.
    if (wanted < cursorStart_ / 2) {
        forgetCursor();
    } else if (wanted >= cursorStart_ + (static_cast<std::size_t>(count_) - cursorStart_) / 2) {
        cursorBlock_ = blocks_.size() - 1;
        // The last block's first row index is the row count minus that block's size.
        cursorStart_ = static_cast<std::size_t>(count_) - blocks_.back()->size();
    }
    while (wanted < cursorStart_) cursorStart_ -= blocks_[--cursorBlock_]->size();
    while (wanted >= cursorStart_ + blocks_[cursorBlock_]->size())
        cursorStart_ += blocks_[cursorBlock_++]->size();
    return {cursorBlock_, wanted - cursorStart_};
}

ItemList::Block& ItemList::own(std::size_t block) {
    std::shared_ptr<Block>& rows = blocks_[block];
    // A use count above one means another list also holds this block, so a packed private copy
    // replaces it before the write; a block held only here is changed in place.
    if (rows.use_count() > 1) rows = std::make_shared<Block>(rows->packed());
    return *rows;
}

ItemList::RowView ItemList::row(int index) const {
    const auto [block, offset] = locate(index);
    return blocks_[block]->at(offset);
}

void ItemList::setText(int index, std::string_view text) {
    const auto [block, offset] = locate(index);
    own(block).setText(offset, text);
    // setText and setData keep the row count and the block layout, so they take a new revision
    // without resetting the cursor.
    revision_ = newRevision();
}

void ItemList::setData(int index, int32_t data) {
    const auto [block, offset] = locate(index);
    own(block).setData(offset, data);
    revision_ = newRevision();
}

bool ItemList::sharesRowsWith(const ItemList& other) const {
    // Compares the shared pointers block by block, so the result is true only when every block is
    // the very same object, which holds for a copy until either list writes.
    return blocks_ == other.blocks_;
}

std::size_t ItemList::textRoom() const {
    std::size_t room = 0;
    for (const auto& block : blocks_) room += block->textRoom();
    return room;
}

void ItemList::splitIfFull(std::size_t block) {
    // A block splits once it holds more than kMaxBlock rows: at 257 rows it becomes blocks of 128
    // and 129.
    if (blocks_[block]->size() <= kMaxBlock) return;
    Block& full = own(block);
    auto upper = std::make_shared<Block>(full.splitAt(full.size() / 2));
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
    changed();
}

int ItemList::insertSorted(std::string_view text) {
    if (blocks_.empty()) {
        insertAt(0, text);
        return 0;
    }
    // The first block whose last row sorts after the text takes it; equal rows stay ahead.
    auto found = std::partition_point(blocks_.begin(), blocks_.end(), [&](const auto& rows) {
        return compareListText(rows->at(rows->size() - 1).text, text) <= 0;
    });
    if (found == blocks_.end()) --found;
    const auto block = static_cast<std::size_t>(found - blocks_.begin());
    const Block& rows = *blocks_[block];
    std::size_t first = 0, last = rows.size();
    // An upper-bound search: on a tie, first moves past the equal row, so the new row lands after
    // the rows equal to it.
    while (first < last) {
        const std::size_t middle = first + (last - first) / 2;
        if (compareListText(text, rows.at(middle).text) < 0)
            last = middle;
        else
            first = middle + 1;
    }
    std::size_t index = first;
    // The list index is the position within the block plus the sizes of all earlier blocks,
    // counted before the insert changes anything.
    for (std::size_t before = 0; before < block; ++before) index += blocks_[before]->size();
    own(block).insert(first, text, 0);
    ++count_;
    changed();
    // Splitting after the index is computed is harmless, since a split moves rows between blocks
    // without changing their list positions.
    splitIfFull(block);
    return static_cast<int>(index);
}

void ItemList::insertAt(int index, std::string_view text) {
    if (blocks_.empty()) blocks_.push_back(std::make_shared<Block>());
    std::size_t block, offset;
    // Any index from count up appends to the end of the last block.
    if (index >= count_) {
        block = blocks_.size() - 1;
        offset = blocks_[block]->size();
    } else {
        std::tie(block, offset) = locate(index);
    }
    own(block).insert(offset, text, 0);
    ++count_;
    changed();
    splitIfFull(block);
}

void ItemList::removeAt(int index) {
    const auto [block, offset] = locate(index);
    // A block with one row is dropped rather than emptied, so no block is left empty; insertSorted
    // reads each block's last row and relies on this.
    if (blocks_[block]->size() == 1)
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
    else
        own(block).erase(offset);
    --count_;
    changed();
}

void ItemList::assign(std::vector<Row> rows) {
    // Clearing only drops this list's hold on the blocks; other lists that share them keep them.
    blocks_.clear();
    changed();
    count_ = static_cast<int>(rows.size());
    // Half-full blocks leave room for inserts.
    constexpr std::size_t kFill = kMaxBlock / 2;
    for (std::size_t first = 0; first < rows.size(); first += kFill) {
        const std::size_t end = std::min(first + kFill, rows.size());
        blocks_.push_back(std::make_shared<Block>(rows.data() + first, rows.data() + end));
    }
}

void ItemList::clear() {
    blocks_.clear();
    changed();
    // After clearing, the list holds no blocks; the next insertAt creates one.
    count_ = 0;
}

}  // namespace platform
