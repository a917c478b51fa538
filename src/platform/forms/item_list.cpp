#include "platform/forms/item_list.h"

#include <algorithm>
#include <tuple>

#include "platform/collation.h"

namespace platform {

namespace {

std::uint64_t newRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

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
        cursorStart_ = static_cast<std::size_t>(count_) - blocks_.back()->size();
    }
    while (wanted < cursorStart_) cursorStart_ -= blocks_[--cursorBlock_]->size();
    while (wanted >= cursorStart_ + blocks_[cursorBlock_]->size())
        cursorStart_ += blocks_[cursorBlock_++]->size();
    return {cursorBlock_, wanted - cursorStart_};
}

ItemList::Block& ItemList::own(std::size_t block) {
    std::shared_ptr<Block>& rows = blocks_[block];
    if (rows.use_count() > 1) rows = std::make_shared<Block>(*rows);
    return *rows;
}

const ItemList::Row& ItemList::row(int index) const {
    auto [block, offset] = locate(index);
    return (*blocks_[block])[offset];
}

ItemList::Row& ItemList::row(int index) {
    revision_ = newRevision();
    auto [block, offset] = locate(index);
    return own(block)[offset];
}

bool ItemList::sharesRowsWith(const ItemList& other) const {
    return blocks_ == other.blocks_;
}

void ItemList::splitIfFull(std::size_t block) {
    if (blocks_[block]->size() <= kMaxBlock) return;
    Block& full = own(block);
    const auto middle = full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2);
    auto upper = std::make_shared<Block>(std::make_move_iterator(middle),
                                         std::make_move_iterator(full.end()));
    full.erase(middle, full.end());
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
    changed();
}

int ItemList::insertSorted(std::string text) {
    if (blocks_.empty()) {
        insertAt(0, std::move(text));
        return 0;
    }
    // The first block whose last row sorts after the text takes it; equal rows stay ahead.
    auto found = std::partition_point(blocks_.begin(), blocks_.end(), [&](const auto& rows) {
        return compareListText(rows->back().text, text) <= 0;
    });
    if (found == blocks_.end()) --found;
    const auto block = static_cast<std::size_t>(found - blocks_.begin());
    Block& rows = own(block);
    auto position = std::upper_bound(rows.begin(), rows.end(), text,
                                     [](const std::string& value, const Row& row) {
                                         return compareListText(value, row.text) < 0;
                                     });
    std::size_t index = static_cast<std::size_t>(position - rows.begin());
    for (std::size_t before = 0; before < block; ++before) index += blocks_[before]->size();
    rows.insert(position, Row{std::move(text), 0});
    ++count_;
    changed();
    splitIfFull(block);
    return static_cast<int>(index);
}

void ItemList::insertAt(int index, std::string text) {
    if (blocks_.empty()) blocks_.push_back(std::make_shared<Block>());
    std::size_t block, offset;
    if (index >= count_) {
        block = blocks_.size() - 1;
        offset = blocks_[block]->size();
    } else {
        std::tie(block, offset) = locate(index);
    }
    Block& rows = own(block);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(offset), Row{std::move(text), 0});
    ++count_;
    changed();
    splitIfFull(block);
}

void ItemList::removeAt(int index) {
    auto [block, offset] = locate(index);
    if (blocks_[block]->size() == 1)
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
    else
        own(block).erase(own(block).begin() + static_cast<std::ptrdiff_t>(offset));
    --count_;
    changed();
}

void ItemList::assign(std::vector<Row> rows) {
    blocks_.clear();
    changed();
    count_ = static_cast<int>(rows.size());
    // Half-full blocks leave room for inserts.
    constexpr std::size_t kFill = kMaxBlock / 2;
    for (std::size_t first = 0; first < rows.size(); first += kFill) {
        const auto begin = rows.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end =
            rows.begin() + static_cast<std::ptrdiff_t>(std::min(first + kFill, rows.size()));
        blocks_.push_back(
            std::make_shared<Block>(std::make_move_iterator(begin), std::make_move_iterator(end)));
    }
}

void ItemList::clear() {
    blocks_.clear();
    changed();
    count_ = 0;
}

}  // namespace platform
