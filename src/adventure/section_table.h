#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "adventure/typAbschnitt.h"

// The sections of an adventure in the order they were created or read, with
// an index from a number to the first record that bears it. Records are read
// through const access only; every change goes through a member of this
// class, and each one that may change a number forgets the index, so a
// lookup never answers from an index of records that have changed since.
class SectionTable {
  public:
    using const_iterator = std::vector<typAbschnitt>::const_iterator;

    SectionTable() = default;
    // Empty records, as a new adventure has one.
    explicit SectionTable(std::size_t count) : records_(count) {}
    // Takes the records over, in their order.
    SectionTable(std::vector<typAbschnitt> records)  // NOLINT(google-explicit-constructor)
        : records_(std::move(records)) {}
    SectionTable(const SectionTable&) = default;
    SectionTable& operator=(const SectionTable&) = default;
    // A table moved from is empty and has no index.
    SectionTable(SectionTable&& other) noexcept
        : records_(std::move(other.records_)),
          firstIndexOfNumber_(std::move(other.firstIndexOfNumber_)),
          indexed_(std::exchange(other.indexed_, false)),
          lookedUpSinceChange_(std::exchange(other.lookedUpSinceChange_, false)) {
        other.records_.clear();
    }
    SectionTable& operator=(SectionTable&& other) noexcept {
        records_ = std::move(other.records_);
        firstIndexOfNumber_ = std::move(other.firstIndexOfNumber_);
        indexed_ = std::exchange(other.indexed_, false);
        lookedUpSinceChange_ = std::exchange(other.lookedUpSinceChange_, false);
        other.records_.clear();
        return *this;
    }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const typAbschnitt& operator[](std::size_t index) const { return records_[index]; }
    const typAbschnitt& at(std::size_t index) const { return records_.at(index); }
    const typAbschnitt& front() const { return records_.front(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    std::span<const typAbschnitt> records() const { return records_; }

    // The index of the first record whose number equals the value, or -1: what
    // a walk from the first record gives, in the same time at any length.
    int firstIndexOf(double number) const;

    // Grows the table with empty records or cuts it to the count.
    void resize(std::size_t count);
    void replace(std::size_t index, typAbschnitt record);
    void erase(std::size_t index);
    // Lets the change write into one record, also when it fails halfway.
    template <class Change>
    void edit(std::size_t index, Change&& change) {
        typAbschnitt& record = records_.at(index);
        const int32_t number = record.Nummer;
        try {
            std::forward<Change>(change)(record);
        } catch (...) {
            forgetIndex();
            throw;
        }
        if (record.Nummer != number) forgetIndex();
    }

  private:
    void forgetIndex() { indexed_ = lookedUpSinceChange_ = false; }

    std::vector<typAbschnitt> records_;
    // Made by the second lookup after a change.
    mutable std::unordered_map<int32_t, int> firstIndexOfNumber_;
    mutable bool indexed_ = false;
    mutable bool lookedUpSinceChange_ = false;
};
