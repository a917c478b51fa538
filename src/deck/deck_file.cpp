#include "deck/deck_file.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "gamedata/card_line.h"
#include "platform/atomic_save.h"
#include "platform/convert.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace platform;

namespace {

constexpr std::size_t kHeaderLines = 6;
constexpr std::size_t kHeaderValuesRead = 5;  // the marker line is not looked at
constexpr std::string_view kMarker = "Rizurovare";
constexpr std::size_t kShortestFirstLine = 2;
constexpr std::size_t kShortestCountLine = 5;
constexpr std::size_t kIdLength = 4;

// ---------------------------------------------------------------- writing

// A header value on its one line: no blanks at the ends, every line break a
// lone LF (the reader cuts lines at CR only), every TAB a blank.
std::string headerValue(std::string_view text) {
    const std::string oneLine =
        replace(replace(replace(text, "\r\n", "\n"), "\r", "\n"), "\t", " ");
    return trim(oneLine);
}

void appendLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

void appendCountLine(std::string& text, std::string_view id, std::size_t count) {
    text += id;
    text += '\t';
    appendLine(text, cstr(static_cast<long long>(count)));
}

struct CardTally {
    std::size_t count = 0;
    bool written = false;
};

// ---------------------------------------------------------------- reading

// The copies a count gives, 0 or less for none; nothing when it is no count.
std::optional<int> copiesOf(std::string_view count) {
    // The count of most lines: every catalogue card the deck does not hold.
    if (count == "0") return 0;
    const std::optional<double> number = fieldNumber(count);
    if (!number) return std::nullopt;
    const std::optional<int16_t> beyondOne = roundedInt16(*number - 1);
    if (!beyondOne) return std::nullopt;  // beyond 16 bits
    return *beyondOne + 1;
}

bool isLeaderCount(std::string_view count) {
    return count == "A" || count == "a";
}

}  // namespace

std::string deckFileExtension(std::string_view mode, std::string_view use) {
    if (mode == "adv") return ".dec";
    return use == "eig" ? ".eig" : ".geg";
}

std::string withDeckFileExtension(std::string_view path, std::string_view extension) {
    std::string result(path);
    if (lcase(right(path, static_cast<long>(extension.size()))) != extension) result += extension;
    return result;
}

bool isDeckFileName(std::string_view path) {
    const std::string last = lcase(right(path, 3));
    return last == "dec" || last == "eig" || last == "geg";
}

std::string deckFileText(const DeckHeader& header, const std::vector<std::string>& catalogue,
                         const Deck& deck) {
    std::string text;
    for (const std::string* value :
         {&header.id, &header.name, &header.description, &header.use, &header.mode})
        appendLine(text, "\t" + headerValue(*value));
    appendLine(text, "\t" + std::string(kMarker));

    std::unordered_map<std::string_view, CardTally> tally;
    const std::size_t entries = entryCount(deck);
    for (std::size_t i = 0; i < entries; ++i) ++tally[cardId(deck[i])].count;
    const std::optional<std::size_t> leaderEntry = firstLeader(deck);
    std::optional<std::string_view> leader;
    if (leaderEntry) {
        leader = cardId(deck[*leaderEntry]);
        appendLine(text, std::string(*leader) + "\tA");
        --tally[*leader].count;  // the leader line holds that copy
    }

    for (const std::string& line : catalogue) {
        const std::string_view id = cardId(line);
        const auto card = tally.find(id);
        if (card == tally.end()) {
            appendCountLine(text, id, 0);
            continue;
        }
        CardTally& counted = card->second;
        const bool firstLine = !counted.written;
        counted.written = true;
        if (id == leader) {
            if (firstLine && counted.count > 0) appendCountLine(text, id, counted.count);
            continue;
        }
        appendCountLine(text, id, firstLine ? counted.count : 0);
    }
    // The cards the catalogue lacks, in the order of their first copy that the
    // leader line does not hold, as a load gives them back.
    for (std::size_t i = 0; i < entries; ++i) {
        if (i == leaderEntry) continue;
        const std::string_view id = cardId(deck[i]);
        CardTally& counted = tally[id];
        if (counted.written) continue;
        counted.written = true;
        if (counted.count > 0) appendCountLine(text, id, counted.count);
    }
    return text;
}

std::optional<DeckFileRefusal> loadRefusalOf(std::string_view text) {
    if (text.size() > kDeckFileBound.bytes()) return DeckFileRefusal::TooLarge;
    if (parseDeckFile(text).kind != DeckFileKind::Deck) return DeckFileRefusal::TooManyCards;
    return std::nullopt;
}

std::string largestDeckFileText() {
    return "Eine Deckdatei ist höchstens "_cp + std::to_string(kDeckFileBound.megabytes) +
           " MB groß."_cp;
}

void writeDeckFile(std::string_view path, const DeckHeader& header,
                   const std::vector<std::string>& catalogue, const Deck& deck) {
    saveFileAtomically(path, deckFileText(header, catalogue, deck));
}

DeckFileRead parseDeckFile(std::string_view bytes) {
    DeckFileRead read;
    if (bytes.empty()) {
        read.kind = DeckFileKind::Empty;
        return read;
    }
    const DeckFileRead notADeck;
    std::size_t position = 0;
    std::array<std::string_view, kHeaderLines> headerLines;
    for (std::string_view& line : headerLines) {
        if (position >= bytes.size()) return notADeck;
        line = nextTextLine(bytes, position);
    }
    // A deck saved with an empty id has the TAB alone on its first line.
    if (headerLines[0].size() < kShortestFirstLine && headerLines[0] != "\t") return notADeck;
    std::array<std::string*, kHeaderValuesRead> values = {&read.header.id, &read.header.name,
                                                          &read.header.description,
                                                          &read.header.use, &read.header.mode};
    for (std::size_t i = 0; i < kHeaderValuesRead; ++i) {
        if (headerLines[i].find('\t') == std::string_view::npos) return notADeck;
        // Header and count lines are TAB-separated fields as card lines are.
        *values[i] = replace(cardField(headerLines[i], 1), "\n", "\r\n");
    }

    std::size_t entries = 0;
    while (position < bytes.size()) {
        const std::string_view line = nextTextLine(bytes, position);
        if (line.size() < kShortestCountLine) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return notADeck;
        // An id of fewer than four characters names no card (a catalogue line
        // with a shorter number is saved as such a line, TAB, TAB, count).
        if (tab < kIdLength) continue;
        const std::string_view count = cardField(line, 1);
        DeckFileCard card{std::string(line.substr(0, kIdLength)), false, 1};
        if (isLeaderCount(count)) {
            card.leader = true;
        } else {
            const std::optional<int> copies = copiesOf(count);
            if (!copies) return notADeck;
            if (*copies <= 0) continue;
            card.copies = *copies;
        }
        entries += static_cast<std::size_t>(card.copies);
        if (entries > kMostDeckEntries) return notADeck;
        read.cards.push_back(std::move(card));
    }
    read.kind = DeckFileKind::Deck;
    return read;
}

DeckFileRead readDeckFile(std::string_view path) {
    return parseDeckFile(readFileBytes(path, kDeckFileBound));
}
