/*
 * Keeps the card lines and, beside each, a Decoded record that points into one shared string of
 * list rows. Each line is decoded as soon as it is taken or pushed. Lines handed out for writing
 * are noted in changed_ and decoded again only when cardType, listRow or sortByField next reads
 * them. Stale rows left behind in rows_ are packed away once they take up half of it.
 */
#include "deck/catalogue_lines.h"

#include <utility>

#include "deck/card_row.h"
#include "deck/card_sort.h"
#include "gamedata/card_line.h"

// Goes through operator= so these lines are decoded the same way as any assigned vector.
CatalogueLines::CatalogueLines(std::initializer_list<std::string> lines) {
    *this = std::vector<std::string>(lines);
}

CatalogueLines& CatalogueLines::operator=(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    decodeAll();
    return *this;
}

std::vector<CatalogueFailure> CatalogueLines::readFolder(std::string_view folder) {
    // The lines read before go first: the new ones take their room.
    *this = CatalogueLines();
    std::vector<CatalogueFailure> unreadable =
        readCatalogue(folder, [this](std::string line) { push_back(std::move(line)); });
    rows_.shrink_to_fit();
    return unreadable;
}

std::string& CatalogueLines::operator[](std::size_t line) {
    // Once every line may have changed, they are all decoded again at once.
    if (changed_.size() < lines_.size()) changed_.push_back(line);
    return lines_[line];
}

void CatalogueLines::push_back(std::string line) {
    lines_.push_back(std::move(line));
    decoded_.push_back(decode(lines_.back()));
}

CatalogueLines::Decoded CatalogueLines::decode(std::string_view line) const {
    Decoded decoded;
    decoded.offset = rows_.size();
    // The row goes at the end of rows_, so offset and length are taken from the string's size
    // before and after the append. An undecodable line appends nothing and gets length 0.
    const std::optional<int16_t> listType = appendCardListRow(line, rows_);
    decoded.listed = listType.has_value();
    decoded.length = static_cast<std::uint32_t>(rows_.size() - decoded.offset);
    // A listed line's type is the one its row was decoded with.
    const std::optional<int16_t> type = listType ? listType : ::cardType(line);
    decoded.hasType = type.has_value();
    decoded.type = type.value_or(0);
    return decoded;
}

void CatalogueLines::decodeAll() const {
    changed_.clear();
    rows_.clear();
    rows_.shrink_to_fit();
    // A row holds about a third of its line.
    std::size_t lineBytes = 0;
    for (const std::string& line : lines_) lineBytes += line.size();
    // Reserves half of the line bytes, for example 1500 for 3000 bytes of lines, so that the
    // appends rarely reallocate. The shrink afterwards gives back what was not used.
    rows_.reserve(lineBytes / 2);
    decoded_.clear();
    decoded_.reserve(lines_.size());
    for (const std::string& line : lines_) decoded_.push_back(decode(line));
    rows_.shrink_to_fit();
}

void CatalogueLines::decodeChanged() const {
    if (changed_.empty()) return;
    if (changed_.size() >= lines_.size()) {
        decodeAll();
        return;
    }
    // Each new decode appends a fresh row. The line's old row stays in rows_ as dead bytes.
    for (const std::size_t line : changed_) decoded_[line] = decode(lines_[line]);
    changed_.clear();
    // The rows the changed lines had stay behind in rows_: once they fill it
    // half, the rows move together.
    std::size_t used = 0;
    for (const Decoded& decoded : decoded_) used += decoded.length;
    // For example, with 1000 live bytes, packing starts once rows_ reaches 2001 bytes. Packing
    // moves rows, so any Zeile view handed out earlier no longer points at valid text.
    if (rows_.size() <= 2 * used) return;
    std::string packed;
    packed.reserve(used);
    for (Decoded& decoded : decoded_) {
        const std::size_t offset = packed.size();
        packed.append(rows_, decoded.offset, decoded.length);
        decoded.offset = offset;
    }
    rows_ = std::move(packed);
}

std::optional<int16_t> CatalogueLines::cardType(std::size_t line) const {
    decodeChanged();
    const Decoded& decoded = decoded_[line];
    if (!decoded.hasType) return std::nullopt;
    return decoded.type;
}

std::optional<CatalogueLines::ListRow> CatalogueLines::listRow(std::size_t line) const {
    decodeChanged();
    const Decoded& decoded = decoded_[line];
    if (!decoded.listed) return std::nullopt;
    return ListRow{decoded.type, std::string_view(rows_).substr(decoded.offset, decoded.length)};
}

void CatalogueLines::sortByField(int field) {
    // Pending changes are decoded before reordering, because the indices in changed_ refer to
    // positions before the sort.
    decodeChanged();
    const std::vector<std::size_t> order = cardLineOrder(lines_, field);
    arrangeInOrder(lines_, order);
    // The same order is applied to decoded_ as to lines_, so each record stays beside its line.
    // Offsets into rows_ do not need to change.
    arrangeInOrder(decoded_, order);
}
