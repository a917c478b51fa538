/*
 * Reads a catalogue file of tab-separated card lines, joined by CRLF, and builds from each line
 * the text row a list would show plus the card's type, standing beside the program's own catalogue
 * code as a plain counterpart. readPlainLines drops two header lines and undoes rot13 on the rest;
 * plainCard turns one line into a PlainCard through the lookup tables below. plainInGroup and
 * stableSortByField filter and order those cards or raw lines. Deck files become a list of card
 * ids through deckEntryIds. PlainDeck and readAgainAndListDeck join those ids to the catalogue
 * found through deckCatalogueFile.
 */
#include "plain_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "deck_inputs.h"
#include "platform/collation.h"
#include "platform/filesystem.h"

namespace bench {

namespace {

// Names are cut or padded to exactly this width in the row.
constexpr std::size_t kNameWidth = 20;

// These tables are indexed by code - 1 through textOf, so code 1 picks the first entry.
const std::array<const char*, 8> kRarities = {"A1", "A2", "A3", "B1", "B2", "C1", "C2", "C3"};
const std::array<const char*, 20> kKinds = {
    "Weibl.",  "M\xE4nnl.", "Riffb.",  "Drache", "D\xE4mon", "Naturg.", "Insekt",
    "Landt.",  "Meer.",     "Dunkel.", "non",    "Riffb.",   "Weibl.",  "M\xE4nnl.",
    "Pflanze", "Drache",    "Styg.",   "Wald.",  "Seedr.",   "Dunkel."};
const std::array<const char*, 12> kColours = {"Him", "Erd", "Was", "Elm", "Roh", "Sty",
                                              "him", "erd", "was", "elm", "roh", "sty"};

// Parses leading digits only: "12x" gives 12, and an empty or non-numeric field leaves 0.
int codeOf(std::string_view field) {
    int code = 0;
    std::from_chars(field.data(), field.data() + field.size(), code);
    return code;
}

// With kRarities, code 3 gives "A3"; 0 or 9 falls outside 1..8 and returns otherwise.
template <std::size_t N>
const char* textOf(const std::array<const char*, N>& table, int code, const char* otherwise) {
    return code >= 1 && code <= static_cast<int>(N) ? table[static_cast<std::size_t>(code - 1)]
                                                    : otherwise;
}

}  // namespace

// The table is built once. Only ASCII letters move 13 places ('a' to 'n', 'N' to 'A'), so a second
// call restores the text; other bytes, including those of 128 and above, stay as they are.
void rot13(std::string& text) {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> made{};
        for (int c = 0; c < 256; ++c) {
            int to = c;
            if (c >= 'a' && c <= 'z') to = 'a' + (c - 'a' + 13) % 26;
            if (c >= 'A' && c <= 'Z') to = 'A' + (c - 'A' + 13) % 26;
            made[static_cast<std::size_t>(c)] = static_cast<char>(to);
        }
        return made;
    }();
    for (char& c : text) c = table[static_cast<unsigned char>(c)];
}

// The fields are views into line, so line must outlive them. "a\tb\t" yields "a", "b" and "", and
// an empty line yields one empty field.
void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;
         line.remove_prefix(tab + 1))
        fields.push_back(line.substr(0, tab));
    fields.push_back(line);
}

std::vector<std::string> readPlainLines(const std::string& path) {
    std::string bytes;
    // A file that cannot be opened leaves bytes empty, and the result is then an empty vector.
    if (std::FILE* file = std::fopen(platform::nativePath(path).c_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::max(0L, std::ftell(file))));
        std::fseek(file, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
    }
    std::vector<std::string> lines;
    int headers = 2;
    // Lines end only at "\r\n"; a final line without one is still taken, and start = end + 2 then
    // passes the end and stops the loop.
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        if (headers > 0) {
            --headers;
        } else {
            std::string& line = lines.emplace_back(bytes, start, end - start);
            rot13(line);
        }
        start = end + 2;
    }
    return lines;
}

PlainCard plainCard(std::string line, std::vector<std::string_view>& fields) {
    PlainCard card;
    card.line = std::move(line);
    // card.line is moved in before splitting, so the views point into the card's own string.
    splitFields(card.line, fields);
    // Short lines get empty fields up to index 23, so the fixed indices below always exist.
    fields.resize(std::max<std::size_t>(fields.size(), 24));
    std::string& row = card.row;
    row.reserve(96);
    const auto column = [&row](std::string_view text) { (row += text) += '\t'; };
    column(fields[0]);
    std::string name(fields[4].substr(0, kNameWidth));
    // Example: "Elf" becomes "Elf" followed by 17 spaces.
    name.resize(kNameWidth, ' ');
    column(name);
    column(textOf(kRarities, codeOf(fields[2]), "0"));
    // Code 1 gives "Einmal."; any other value, 0 included, gives "belieb.".
    column(codeOf(fields[3]) == 1 ? "Einmal." : "belieb.");
    column(textOf(kKinds, codeOf(fields[5]), "non"));
    column(fields[6]);
    // This column and its tab appear only for codes 1 to 6, so later columns shift left when they
    // are missing; the column at 761 does the same for codes outside 1 to 12.
    if (const int colour = codeOf(fields[8]); colour >= 1 && colour <= 6)
        column(kColours[static_cast<std::size_t>(colour - 1)]);
    column(fields[9]);
    if (const char* colour = textOf(kColours, codeOf(fields[10]), nullptr)) column(colour);
    column(fields[11]);
    column(textOf(kColours, codeOf(fields[12]), "non"));
    column(fields[13]);
    column(fields[16]);
    // The last field gets no trailing tab.
    row += fields[23];
    card.type = codeOf(fields[1]);
    return card;
}

std::vector<PlainCard> readPlainCards(const std::string& path) {
    std::vector<std::string> lines = readPlainLines(path);
    std::vector<PlainCard> cards;
    cards.reserve(lines.size());
    std::vector<std::string_view> fields;
    for (std::string& line : lines) cards.push_back(plainCard(std::move(line), fields));
    return cards;
}

// Group 0 accepts every type; other groups accept a closed type range. Type 9 is therefore in
// groups 0 and 5, and a group outside 0..6 is false.
bool plainInGroup(int group, int type) {
    static constexpr std::array<std::array<int, 2>, 7> kTypes = {
        {{1, 16}, {1, 2}, {3, 8}, {13, 14}, {11, 12}, {9, 10}, {15, 16}}};
    if (group < 0 || group >= static_cast<int>(kTypes.size())) return false;
    const auto& [low, high] = kTypes[static_cast<std::size_t>(group)];
    return group == 0 || (type >= low && type <= high);
}

// Keys compare bytewise, and a line with too few fields gets an empty key, which sorts first.
// Sorting small key and index pairs and then moving each line once keeps equal keys in input
// order.
template <class Line, class LineText>
void stableSortByField(std::vector<Line>& lines, int field, LineText lineText) {
    struct Keyed {
        std::string_view key;
        std::size_t index;
    };
    std::vector<Keyed> order;
    order.reserve(lines.size());
    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        splitFields(lineText(lines[i]), fields);
        const auto at = static_cast<std::size_t>(field);
        order.push_back({at < fields.size() ? fields[at] : std::string_view(), i});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    for (const Keyed& entry : order) sorted.push_back(std::move(lines[entry.index]));
    lines = std::move(sorted);
}

void stableSortByField(std::vector<std::string>& lines, int field) {
    stableSortByField(lines, field,
                      [](const std::string& line) -> std::string_view { return line; });
}

void stableSortByField(std::vector<PlainCard>& cards, int field) {
    stableSortByField(cards, field,
                      [](const PlainCard& card) -> std::string_view { return card.line; });
}

// The first six lines are skipped. Each remaining "id\tcount" line adds the id count times, "A"
// counting as 1: "0042\t3" adds "0042" three times, and a count of 0 or a non-numeric count adds
// nothing.
std::vector<std::string> deckEntryIds(std::string_view deckFile) {
    std::vector<std::string> ids;
    int header = 6;
    for (std::size_t start = 0; start < deckFile.size();) {
        std::size_t end = deckFile.find("\r\n", start);
        if (end == std::string_view::npos) end = deckFile.size();
        const std::string_view line = deckFile.substr(start, end - start);
        start = end + 2;
        if (header-- > 0) continue;
        const std::size_t tab = line.find('\t');
        const std::string id(line.substr(0, tab));
        const std::string_view count = line.substr(tab + 1);
        const int copies = count == "A" ? 1 : codeOf(count);
        for (int copy = 0; copy < copies; ++copy) ids.push_back(id);
    }
    return ids;
}

namespace {

// An index into the catalogue's cards, so the catalogue needs more than 20000 of them.
constexpr std::size_t kAddedCard = 20000;

PlainDeck::Entry entryOf(const PlainCard& card) {
    std::vector<std::string_view> fields;
    splitFields(card.line, fields);
    // The row is the id, ";\t" and the full name field, without the width cut used by plainCard.
    return {std::string(fields[0]) + ";\t" + std::string(fields[4]), card.type};
}

}  // namespace

PlainDeck::PlainDeck(int entries) {
    const std::vector<PlainCard> cards = readPlainCards(deckCatalogueFile());
    std::unordered_map<std::string, std::size_t> byId;
    // Cards are keyed by their first four characters; emplace keeps the first card when keys
    // repeat.
    for (std::size_t i = 0; i < cards.size(); ++i) byId.emplace(cards[i].line.substr(0, 4), i);
    for (const std::string& id : deckEntryIds(deckFileOf(entries, 4)))
        rows.push_back(entryOf(cards[byId.at(id)]));
    std::stable_sort(rows.begin(), rows.end(), inListOrder);
    added = entryOf(cards[kAddedCard]);
}

bool PlainDeck::inListOrder(const Entry& a, const Entry& b) {
    return platform::compareListText(a.row, b.row) < 0;
}

// upper_bound returns the place after any equal rows; it relies on rows staying sorted by
// inListOrder, as the constructor leaves them.
std::vector<PlainDeck::Entry>::iterator PlainDeck::placeOfAdded() {
    return std::upper_bound(rows.begin(), rows.end(), added, inListOrder);
}

// Each entry is tested against all seven groups, so group 0 ends up equal to the number of
// entries.
std::array<int, 7> PlainDeck::counts() const {
    std::array<int, 7> perGroup{};
    for (const Entry& entry : rows)
        for (std::size_t group = 0; group < perGroup.size(); ++group)
            perGroup[group] += plainInGroup(static_cast<int>(group), entry.type);
    return perGroup;
}

std::vector<std::string> readAgainAndListDeck(const std::vector<std::string>& entryIds) {
    const std::vector<std::string> lines = readPlainLines(deckCatalogueFile());
    std::unordered_map<std::string_view, std::size_t> firstLine;
    for (std::size_t i = 0; i < lines.size(); ++i)
        firstLine.emplace(std::string_view(lines[i]).substr(0, 4), i);
    std::unordered_map<std::size_t, std::string> rowOfLine;
    std::vector<std::string_view> fields;
    std::vector<std::string> rows;
    rows.reserve(entryIds.size());
    for (const std::string& id : entryIds) {
        const std::size_t line = firstLine.at(id);
        // The row of each distinct catalogue line is built once; repeated ids reuse the cached
        // string.
        auto [row, made] = rowOfLine.try_emplace(line);
        if (made) row->second = plainCard(lines[line], fields).row;
        rows.push_back(row->second);
    }
    return rows;
}

const std::string& deckCatalogueFile() {
    // Runs only on the first call: it sets up the deck program folder, and later calls return the
    // same path.
    static const std::string path = [] {
        useDeckProgramFolder();
        return platform::programFolder() + "/Spieldaten/Karten/katalog.txt";
    }();
    return path;
}

}  // namespace bench
