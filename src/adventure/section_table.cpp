#include "adventure/section_table.h"

#include <limits>

int SectionTable::firstIndexOf(double number) const {
    // Only a whole number in the range of the records' numbers can equal one.
    if (!(number >= std::numeric_limits<int32_t>::min() &&
          number <= std::numeric_limits<int32_t>::max()))
        return -1;
    const auto whole = static_cast<int32_t>(number);
    if (whole != number) return -1;
    if (!indexed_) {
        // The first lookup after a change walks the records: a table changed
        // for one look (a load showing its first section) does not repay an index.
        if (!lookedUpSinceChange_) {
            lookedUpSinceChange_ = true;
            for (std::size_t index = 0; index < records_.size(); ++index)
                if (records_[index].Nummer == whole) return static_cast<int>(index);
            return -1;
        }
        firstIndexOfNumber_.clear();
        firstIndexOfNumber_.reserve(records_.size());
        for (std::size_t index = 0; index < records_.size(); ++index)
            firstIndexOfNumber_.try_emplace(records_[index].Nummer, static_cast<int>(index));
        indexed_ = true;
    }
    const auto found = firstIndexOfNumber_.find(whole);
    return found == firstIndexOfNumber_.end() ? -1 : found->second;
}

void SectionTable::resize(std::size_t count) {
    records_.resize(count);
    forgetIndex();
}

void SectionTable::replace(std::size_t index, typAbschnitt record) {
    records_.at(index) = std::move(record);
    forgetIndex();
}

void SectionTable::erase(std::size_t index) {
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    forgetIndex();
}
