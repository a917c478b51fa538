#pragma once

// The deck builder's card catalogue (arrKarten): the card lines in their
// current order, each with what the lists need of it decoded once beside it,
// its card type and its row in the catalogue list. Read, it is the vector of
// its lines; a column sort moves each line's decoded parts with it.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/card_catalogue.h"

class CatalogueLines {
  public:
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;
    using value_type = std::string;

    CatalogueLines() = default;
    CatalogueLines(std::initializer_list<std::string> lines);
    // Takes the lines and decodes each.
    CatalogueLines& operator=(std::vector<std::string> lines);
    // Takes the lines of the catalogue folder (gamedata/card_catalogue.h) in
    // their place, decoding each as it is read, while its bytes are at hand;
    // gives the files that could not be read.
    std::vector<CatalogueFailure> readFolder(std::string_view folder);

    // --- the lines, as a vector of them reads ---
    const std::vector<std::string>& lines() const { return lines_; }
    operator const std::vector<std::string>&() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t line) const { return lines_[line]; }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }
    friend bool operator==(const CatalogueLines& a, const std::vector<std::string>& b) {
        return a.lines_ == b;
    }

    // --- changed line by line ---
    // The line to change: it is decoded again before its parts are next read.
    std::string& operator[](std::size_t line);
    void push_back(std::string line);
    void emplace_back() { push_back({}); }

    // --- the decoded parts ---
    // The card type (field 1) as a 16-bit whole number rounded half to even,
    // as cardType reads it; nothing when the field is no such number.
    std::optional<int16_t> cardType(std::size_t line) const;
    // The line's row in the catalogue list, as cardListRow makes it, with the
    // type; nothing when the list cannot decode the line.
    struct ListRow {
        int16_t Kartentyp;
        std::string_view Zeile;  // valid until a line is changed or added
    };
    std::optional<ListRow> listRow(std::size_t line) const;

    // Sorts the lines as sortCardLines does, each line's decoded parts with it.
    void sortByField(int field);

  private:
    // What the lists know of a line: its row lies in rows_ at `offset`.
    struct Decoded {
        std::size_t offset = 0;
        std::uint32_t length = 0;
        int16_t type = 0;
        bool hasType = false;
        bool listed = false;
    };
    Decoded decode(std::string_view line) const;
    // Decodes the lines changed since their parts were last read.
    void decodeChanged() const;
    void decodeAll() const;

    std::vector<std::string> lines_;
    // Beside lines_, one for each line.
    mutable std::vector<Decoded> decoded_;
    // The rows of the listed lines, one after another.
    mutable std::string rows_;
    // Lines handed out to be changed, not yet decoded again.
    mutable std::vector<std::size_t> changed_;
};
