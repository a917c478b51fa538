#include "adventure/adventure_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "adventure/section_rows.h"
#include "platform/atomic_save.h"
#include "platform/convert.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "shell/modMain.h"

using namespace platform;

static_assert(kLockMarker.size() == 152 && kLockFiller.size() == 152);

namespace {

using TextField = std::string typAbschnitt::*;
using NumberField = int16_t typAbschnitt::*;

// The text fields of a section line by column; column 0 is the number and
// column 3 is always empty. Columns 27 to 29 hold the three numbers.
constexpr std::array<TextField, 27> kFullLayout = {
    nullptr,
    &typAbschnitt::Story,
    &typAbschnitt::Flag,
    nullptr,
    &typAbschnitt::ZielA,
    &typAbschnitt::ZielB,
    &typAbschnitt::ZielC,
    &typAbschnitt::ZielD,
    &typAbschnitt::ZielWeiter,
    &typAbschnitt::Bild,
    &typAbschnitt::Belohnung1,
    &typAbschnitt::Belohnung2,
    &typAbschnitt::Belohnung3,
    &typAbschnitt::Hintergrund,
    &typAbschnitt::Spielerdeck,
    &typAbschnitt::Gegnerdeck,
    &typAbschnitt::Ueberschrift,
    &typAbschnitt::Belohnung4,
    &typAbschnitt::Belohnung5,
    &typAbschnitt::Belohnung6,
    &typAbschnitt::AuswahlA,
    &typAbschnitt::AuswahlB,
    &typAbschnitt::AuswahlC,
    &typAbschnitt::AuswahlD,
    &typAbschnitt::Medaillen,
    &typAbschnitt::Kommentar,
    &typAbschnitt::Script,
};

// Older files have no column for ZielD: every later field stands one column
// further left, and the line ends with AuswahlC.
constexpr std::size_t kZielDColumn = 7;
constexpr std::array<TextField, 22> makeShortLayout() {
    std::array<TextField, 22> layout{};
    for (std::size_t column = 0; column < layout.size(); ++column)
        layout[column] = kFullLayout[column < kZielDColumn ? column : column + 1];
    return layout;
}
constexpr std::array<TextField, 22> kShortLayout = makeShortLayout();

struct NumberColumn {
    NumberField field;
    const char* label;  // "für ..." in a message
};
const std::array<NumberColumn, 3> kNumberColumns = {{
    {&typAbschnitt::Schwierigkeit, "die Schwierigkeit"},
    {&typAbschnitt::Verhalten, "das Gegnerverhalten"},
    {&typAbschnitt::Endtyp, "den Endtyp"},
}};
constexpr std::size_t kFirstNumberColumn = kFullLayout.size();

constexpr std::size_t kFullLayoutMinimum = 23;  // fewer columns: the short layout
constexpr std::size_t kColumnsNeeded = 16;      // up to the heading in the short layout
constexpr std::size_t kMostSections = std::numeric_limits<int16_t>::max();

// ---------------------------------------------------------------- reading

std::string unreadable(std::string_view fileName, std::string_view reason) {
    return "Die Datei „"_cp + std::string(fileName) + "“ kann nicht gelesen werden: "_cp +
           std::string(reason);
}

// A value as a message quotes it, cut short when it is long.
std::string shownValue(std::string_view value) {
    constexpr std::size_t kShown = 30;
    std::string shown(value.substr(0, kShown));
    if (value.size() > kShown) shown += "…"_cp;
    return "„"_cp + shown + "“"_cp;
}

std::string withCrLf(std::string_view text) {
    return replace(text, "\n", "\r\n");
}

// The value of a text of one to nine decimal digits, which every conversion
// reads the same way, or -1 for any other text: those go through the runtime's
// conversions.
int32_t plainDigits(std::string_view text) {
    if (text.empty() || text.size() > 9) return -1;
    int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int32_t sectionNumber(std::string_view text) {
    const int32_t plain = plainDigits(text);
    return plain >= 0 ? plain : toInt32(text);
}

int16_t smallNumber(std::string_view text) {
    const int32_t plain = plainDigits(text);
    return plain >= 0 && plain <= std::numeric_limits<int16_t>::max() ? static_cast<int16_t>(plain)
                                                                      : toInt16(text);
}

std::string lineLabel(long lineNumber) {
    return "Zeile " + cstr(static_cast<long long>(lineNumber));
}

// Fills the fields that the line supplies into the record; fields of columns
// the line lacks keep what an earlier line put there. Returns the reason when
// the line cannot be taken.
std::string fillRecord(typAbschnitt& record, std::span<const std::string_view> columns,
                       long lineNumber) {
    if (columns.size() < kColumnsNeeded) return lineLabel(lineNumber) + " hat zu wenige Spalten.";
    try {
        record.Nummer = sectionNumber(columns[0]);
    } catch (const RuntimeError&) {
        return "In "_cp + lineLabel(lineNumber) + " liegt die Abschnittsnummer "_cp +
               shownValue(columns[0]) + " außerhalb des gültigen Bereichs."_cp;
    }
    const bool full = columns.size() >= kFullLayoutMinimum;
    const std::span<const TextField> layout =
        full ? std::span<const TextField>(kFullLayout) : std::span<const TextField>(kShortLayout);
    const std::size_t textColumns = std::min(columns.size(), layout.size());
    for (std::size_t column = 1; column < textColumns; ++column) {
        const TextField field = layout[column];
        if (!field) continue;
        record.*field = field == &typAbschnitt::Story ? withCrLf(columns[column])
                                                      : std::string(columns[column]);
    }
    if (!full) return {};
    for (std::size_t i = 0; i < kNumberColumns.size(); ++i) {
        const std::size_t column = kFirstNumberColumn + i;
        if (column >= columns.size()) break;
        try {
            record.*kNumberColumns[i].field = smallNumber(columns[column]);
        } catch (const RuntimeError&) {
            return "In "_cp + lineLabel(lineNumber) + " ist der Wert "_cp +
                   shownValue(columns[column]) + " für "_cp + kNumberColumns[i].label +
                   " keine Zahl von -32768 bis 32767."_cp;
        }
    }
    return {};
}

// The columns of a line, as views into it, in a vector kept for every line.
void splitColumns(std::string_view line, std::vector<std::string_view>& columns) {
    columns.clear();
    // Eight characters at a time: a look at each character or a search per
    // column would cost most of the load.
    constexpr std::uint64_t kTabs = 0x0909090909090909, kLow7 = 0x7F7F7F7F7F7F7F7F;
    std::size_t from = 0, at = 0;
    for (; std::endian::native == std::endian::little && at + 8 <= line.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, line.data() + at, sizeof word);
        word ^= kTabs;  // a TAB is now a zero byte
        // The high bit of every zero byte, and of no other byte; the first
        // character is the lowest byte.
        std::uint64_t zeros = ~(((word & kLow7) + kLow7) | word | kLow7);
        for (; zeros != 0; zeros &= zeros - 1) {
            const std::size_t tab = at + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
            columns.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
    }
    for (; at < line.size(); ++at) {
        if (line[at] != '\t') continue;
        columns.push_back(line.substr(from, at - from));
        from = at + 1;
    }
    columns.push_back(line.substr(from));
}

// Reads the file's text, every line already through the line transform, into
// the content; returns the reason when it cannot.
std::string readContent(std::string_view text, AdventureFileContent& content) {
    std::size_t position = 0;
    const auto atEnd = [&] { return position >= text.size(); };
    std::string_view lines[3];
    for (std::string_view& line : lines) {
        if (atEnd()) return "Sie hat weniger als drei Zeilen.";
        line = nextTextLine(text, position);
    }
    content.name = lines[0].substr(0, lines[0].find('\t'));
    content.description = withCrLf(lines[1]);
    content.locked = lines[2] == kLockMarker;

    // A line ends at every CR: no more sections than CRs after the third line.
    std::size_t lineEnds = 0;
    for (std::size_t cr = text.find('\r', position); cr != std::string_view::npos;
         cr = text.find('\r', cr + 1))
        ++lineEnds;
    const std::size_t sectionsAtMost = std::min(lineEnds + 1, kMostSections);
    content.sections.reserve(sectionsAtMost);
    content.rows.reserve(sectionsAtMost);

    std::vector<std::string_view> columns;
    std::string_view lastLine = lines[2];
    for (long lineNumber = 4; !atEnd(); ++lineNumber) {
        lastLine = nextTextLine(text, position);
        if (lastLine.size() < 2) continue;
        splitColumns(lastLine, columns);
        if (plainDigits(columns[0]) < 0 && !isNumeric(columns[0])) continue;
        // The notes line can read as a number too ("    1", "1.5e3"): a last line
        // too short for a section is the notes.
        if (columns.size() < kColumnsNeeded && atEnd()) continue;
        if (content.sections.size() == kMostSections)
            return "Sie enthält mehr als "_cp + cstr(static_cast<long long>(kMostSections)) +
                   " Abschnitte.";
        // One record serves every line, as the editor has always read them: a
        // line without a column keeps that field of the section before. A line
        // with every column starts afresh.
        typAbschnitt& record = content.sections.emplace_back();
        const std::size_t count = content.sections.size();
        if (columns.size() < kFirstNumberColumn + kNumberColumns.size() && count > 1)
            record = content.sections[count - 2];
        std::string reason = fillRecord(record, columns, lineNumber);
        if (!reason.empty()) return reason;
        content.rows.push_back(loadedRow(columns[0], record.Kommentar, columns[1]));
    }
    content.notes = notesNeedMarker(lastLine) ? std::string() : withCrLf(lastLine);
    return {};
}

// ---------------------------------------------------------------- writing

// TABs in a text that shares its line with others, or that a reader may take
// for columns, become blanks; the description has its line to itself.
enum class Tabs { AsBlanks, Kept };

// A text as it stands in the file: every line break one LF, and with
// Tabs::AsBlanks every TAB one blank, so no text can end its line or move the
// columns after it.
void appendFileText(std::string& line, std::string_view text, Tabs tabs = Tabs::AsBlanks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            line += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c == '\t' && tabs == Tabs::AsBlanks ? ' ' : c;
        }
    }
}

std::string fileText(std::string_view text, Tabs tabs = Tabs::AsBlanks) {
    std::string line;
    line.reserve(text.size());
    appendFileText(line, text, tabs);
    return line;
}

std::string sectionLine(const typAbschnitt& section) {
    std::string line = cstr(static_cast<long long>(section.Nummer));
    for (std::size_t column = 1; column < kFullLayout.size(); ++column) {
        line += '\t';
        if (kFullLayout[column]) appendFileText(line, section.*kFullLayout[column]);
    }
    for (const NumberColumn& number : kNumberColumns) {
        line += '\t';
        line += cstr(static_cast<long long>(section.*number.field));
    }
    return line;
}

}  // namespace

AdventureReadResult readAdventureFile(std::string_view path) {
    AdventureReadResult result;
    const std::string fileName = bareFileName(path);
    try {
        // The transform leaves CR, LF and TAB as they are: the whole text at once
        // gives the lines that each line's transform would give.
        const std::string text = fctZeileUmwandeln(readFileBytes(path, kAdventureFileBound));
        const std::string reason = readContent(text, result.content);
        if (!reason.empty()) {
            result.content = AdventureFileContent();
            result.problem = unreadable(fileName, reason);
        }
    } catch (const RuntimeError& error) {
        result.content = AdventureFileContent();
        // The runtime's descriptions are no sentences; one of the program's own is.
        std::string reason = error.description();
        if (!reason.ends_with('.')) reason += '.';
        result.problem = unreadable(fileName, reason);
    }
    return result;
}

bool writeAdventureFile(std::string_view path, const AdventureToSave& adventure) {
    std::string notes = fileText(adventure.notes);
    const bool marked = notesNeedMarker(notes);
    if (marked) notes.insert(0, "a");
    AtomicTextFile file(path);
    const auto put = [&file](std::string_view plain) { file.writeLine(fctZeileUmwandeln(plain)); };
    put(fileText(trim(adventure.name)));
    put(fileText(adventure.description, Tabs::Kept));
    put(adventure.locked ? kLockMarker : kLockFiller);
    for (const typAbschnitt& section : adventure.sections) put(sectionLine(section));
    put(notes);
    file.commit();
    return marked;
}

bool notesNeedMarker(std::string_view notes) {
    return isNumeric(notes.substr(0, 4));
}

std::string withAdventureExtension(std::string_view path) {
    std::string result(path);
    if (lcase(right(path, 4)) != ".adv") result += ".adv";
    return result;
}
