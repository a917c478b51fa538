/*
 * Converts between the forms' Windows-1252 strings with CR LF line ends and QStrings, going
 * through UTF-8. stepAt walks a model text, and toDisplayText, displayPosition and modelPosition
 * all use it, so they agree on which bytes form one shown character.
 */
#include "qt/text_conversion.h"

#include "platform/encoding.h"

namespace qtfront {

namespace {

constexpr int kTabCells = 8;

// One step through a model text: how many bytes it takes and whether it shows
// as a character (a line break counts as one).
struct Step {
    int length;
    bool shows;
};

// CR LF is one shown step of two bytes; the first CR of CR CR LF is an unseen step, so the next
// step takes the CR LF; any other byte, a lone CR included, shows alone.
Step stepAt(std::string_view text, std::size_t i) {
    if (text[i] != '\r') return {1, true};
    if (i + 1 < text.size() && text[i + 1] == '\n') return {2, true};
    if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') return {1, false};
    return {1, true};
}

}  // namespace

QString toQString(std::string_view cp1252) {
    return QString::fromStdString(platform::cp1252ToUtf8(cp1252));
}

std::string fromQString(const QString& text) {
    return platform::utf8ToCp1252(text.toStdString());
}

QString toDisplayText(std::string_view cp1252) {
    std::string flat;
    flat.reserve(cp1252.size());
    for (std::size_t i = 0; i < cp1252.size();) {
        const Step step = stepAt(cp1252, i);
        const char c = cp1252[i];
        if (step.shows) flat.push_back(c == '\r' ? '\n' : c);
        i += step.length;
    }
    return toQString(flat);
}

std::string fromDisplayText(const QString& text) {
    const std::string flat = fromQString(text);
    std::string result;
    result.reserve(flat.size() + flat.size() / 16);
    for (char c : flat) {
        if (c == '\n') result.push_back('\r');
        result.push_back(c);
    }
    return result;
}

int displayPosition(std::string_view cp1252, int modelPosition) {
    int shown = 0;
    // Counts the shown steps that begin before modelPosition: in "a\r\nb" position 3 gives 2, and
    // position 2, inside the CR LF, also gives 2.
    for (std::size_t i = 0; i < cp1252.size() && static_cast<int>(i) < modelPosition;) {
        const Step step = stepAt(cp1252, i);
        if (step.shows) ++shown;
        i += step.length;
    }
    return shown;
}

int modelPosition(std::string_view cp1252, int displayPosition) {
    int shown = 0;
    std::size_t i = 0;
    while (i < cp1252.size()) {
        const Step step = stepAt(cp1252, i);
        if (step.shows) {
            // Stops where the displayPosition-th shown step begins, past any skipped CR: in
            // "a\r\r\nb" display 1 gives 2; a position past the end gives the length.
            if (shown == displayPosition) break;
            ++shown;
        }
        i += step.length;
    }
    return static_cast<int>(i);
}

std::string_view shownPart(std::string_view cp1252) {
    return cp1252.substr(0, kMostShownCharacters);
}

QString toTabbedRowText(std::string_view cp1252) {
    std::string shown(cp1252);
    for (char& c : shown)
        if (c == '\r' || c == '\n') c = ' ';
    return toQString(shown);
}

QString toListRowText(std::string_view cp1252) {
    std::string expanded;
    expanded.reserve(cp1252.size() + 16);
    for (char c : cp1252) {
        if (c == '\t') {
            // Always adds at least one blank: "ab" gets 6, "12345678" gets 8.
            do expanded.push_back(' ');
            while (expanded.size() % kTabCells != 0);
        } else if (c == '\r' || c == '\n') {
            expanded.push_back(' ');
        } else {
            expanded.push_back(c);
        }
    }
    return toQString(expanded);
}

}  // namespace qtfront
