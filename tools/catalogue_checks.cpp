/*
 * Both checks run over one table of code fields, each with a name, an inclusive allowed range and
 * a getter, so a field added there is checked by both. cardProblems walks the cards and reports
 * each fault as a text line prefixed with the card number. missingCodes walks every code of every
 * field's range and reports those that no card uses.
 */
#include "tools/catalogue_checks.h"

#include <algorithm>
#include <functional>
#include <set>

namespace demo {

namespace {

struct CodeField {
    const char* name;
    int lowest;
    int highest;
    std::function<int(const Card&)> get;
};

const std::vector<CodeField>& codeFields() {
    // The static table is built once, on first use, and shared by both checks.
    static const std::vector<CodeField> fields = {
        {"type", 1, 16, [](const Card& c) { return c.type; }},
        {"rarity", 1, 8, [](const Card& c) { return c.rarity; }},
        {"maximum", 1, 8, [](const Card& c) { return c.maxCount; }},
        {"kind", 0, 20, [](const Card& c) { return c.kind; }},
        {"first colour", 1, 6, [](const Card& c) { return c.first.code; }},
        {"second colour", 1, 12, [](const Card& c) { return c.second.code; }},
        {"third colour", 1, 12, [](const Card& c) { return c.third.code; }},
    };
    return fields;
}

bool breaksLine(const std::string& text) {
    return text.find_first_of("\t\r\n") != std::string::npos;
}

std::string cardLabel(const Card& card) {
    return "card " + std::to_string(card.number) + ": ";
}

}  // namespace

std::vector<std::string> cardProblems(const std::vector<Card>& cards) {
    std::vector<std::string> problems;
    std::set<int> numbers;
    for (const Card& card : cards) {
        // The range is 1000 to 9999 inclusive, so 999 and 10000 are reported. Number 42 is
        // reported even though cardLine would still pad it to "0042".
        if (card.number < 1000 || card.number > 9999)
            problems.push_back(cardLabel(card) + "number is not four digits");
        // insert returns false for a number already seen, so the first card with a number passes
        // and each later one is reported. Three cards numbered 1234 give two reports.
        if (!numbers.insert(card.number).second)
            problems.push_back(cardLabel(card) + "number used twice");
        for (const CodeField& field : codeFields()) {
            const int code = field.get(card);
            // Rarity 9, for example, gives "card 1234: rarity code 9 out of range".
            if (code < field.lowest || code > field.highest)
                problems.push_back(cardLabel(card) + field.name + " code " + std::to_string(code) +
                                   " out of range");
        }
        // Each offending text adds its own identical line, so a name and a description that both
        // hold a TAB give two reports.
        for (const std::string* text : {&card.name, &card.description, &card.gfText, &card.sfText,
                                        &card.sfTextMore, &card.special})
            if (breaksLine(*text))
                problems.push_back(cardLabel(card) + "a text holds a TAB or a line break");
        // Only the name must be non-empty; the other texts may be empty.
        if (card.name.empty()) problems.push_back(cardLabel(card) + "no name");
    }
    return problems;
}

std::vector<std::string> missingCodes(const std::vector<Card>& cards) {
    std::vector<std::string> missing;
    for (const CodeField& field : codeFields())
        for (int code = field.lowest; code <= field.highest; ++code) {
            // Every code scans all the cards. With no cards at all, all 83 codes of the table (16
            // + 8 + 8 + 21 + 6 + 12 + 12) are reported as missing.
            const bool used = std::any_of(cards.begin(), cards.end(),
                                          [&](const Card& c) { return field.get(c) == code; });
            if (!used) missing.push_back(std::string(field.name) + " " + std::to_string(code));
        }
    return missing;
}

}  // namespace demo
