#include "preview/status_script.h"

#include <vector>

#include "platform/convert.h"
#include "platform/text.h"

namespace status_script {
namespace {

using platform::inStr;
using platform::lcase;
using platform::left;
using platform::right;
using platform::trim;

constexpr std::string_view kEntrySeparator = "; ";
// A row's truth value stands in its last characters: "true" or "false" after "; ".
constexpr long kTruthValueLength = 5;

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

std::string_view withoutLeadingLineBreaks(std::string_view text) {
    while (!text.empty() && isLineBreak(text.front())) text.remove_prefix(1);
    return text;
}

// True when the first `length` characters of the row equal the name, ignoring
// letter case. A row shorter than length is compared whole.
bool beginsWith(std::string_view row, std::string_view name, std::size_t length) {
    const std::string_view prefix = row.substr(0, length);
    if (prefix.size() != name.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (platform::lowerChar(prefix[i]) != platform::lowerChar(name[i])) return false;
    return true;
}

bool belongsTo(std::string_view row, std::string_view name) {
    return beginsWith(row, name, name.size());
}

// Error 13 when the row's end is no truth value ("gold; 5", "gold;true").
bool truthValue(std::string_view row) {
    return platform::toBool(trim(right(row, kTruthValueLength)));
}

std::string entry(std::string_view name, std::string_view value) {
    std::string row(name);
    row.append(kEntrySeparator).append(value);
    return row;
}

// "def name = value": adds the variable unless a row already has it. The
// length compared is taken from the whole statement name, so more than one
// character between "def" and the name makes it longer than the name.
void define(StatusTable& table, std::string_view statementName, std::string_view value) {
    const long length = static_cast<long>(statementName.size()) - 4;
    const std::string name = trim(right(statementName, length));  // "def" alone: error 5
    for (int row = 0; row < table.rowCount(); ++row)
        if (beginsWith(table.rowText(row), name, static_cast<std::size_t>(length))) return;
    table.appendRow(entry(name, value));
}

// "name = value": rewrites the last row that belongs to the name, or adds one.
void assign(StatusTable& table, std::string_view name, std::string_view value) {
    int last = -1;
    for (int row = 0; row < table.rowCount(); ++row)
        if (belongsTo(table.rowText(row), name)) last = row;
    if (last < 0)
        table.appendRow(entry(name, value));
    else
        table.replaceRow(last, entry(name, value));
}

// "if name = true then 1234": holds when some row of the name has the wanted
// value. The name stands between "if" plus one character and the "=".
bool ifStatementHolds(const StatusTable& table, const std::string& statement) {
    const long equals = inStr(statement, "=");
    // No "=", or one before position 4: a negative length, error 5.
    const std::string name = trim(platform::mid(statement, 4, equals - 4));
    const bool wanted = inStr(lcase(statement), "true") > 0;
    bool holds = false;
    for (int row = 0; row < table.rowCount(); ++row) {
        const std::string text = table.rowText(row);
        if (belongsTo(text, name) && truthValue(text) == wanted) holds = true;
    }
    return holds;
}

// "and a = true, b = false then 1234": holds unless a row of a named variable
// has the other value.
bool andStatementHolds(const StatusTable& table, const std::string& statement) {
    const std::string lower = lcase(statement);
    // Below four characters, or without "then": a negative length, error 5.
    std::string conditions = right(lower, static_cast<long>(lower.size()) - 4);
    conditions = trim(left(conditions, inStr(conditions, "then") - 1));
    bool holds = true;
    for (const std::string& condition : platform::split(conditions, ",")) {
        if (condition.size() <= 2) continue;
        const std::string name = trim(left(condition, inStr(condition, "=") - 1));
        const bool wanted = inStr(condition, "true") > 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            const std::string text = table.rowText(row);
            if (belongsTo(text, name) && truthValue(text) != wanted) holds = false;
        }
    }
    return holds;
}

// The section number at the end of an and statement; "=1234" loses its "=".
std::string andStatementTarget(const std::string& statement) {
    const std::string target = trim(right(statement, 5));
    return left(target, 1) == "=" ? right(target, 4) : target;
}

bool isIfStatement(std::string_view statement) {
    return trim(lcase(left(statement, 3))) == "if";
}

}  // namespace

std::string withoutBrackets(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
        if (c != '(' && c != ')') result += c;
    return result;
}

void runAssignmentBlock(StatusTable& table, std::string_view text, Brackets brackets) {
    for (const std::string& statement : platform::split(text, ";")) {
        const std::vector<std::string> sides =
            platform::split(withoutLeadingLineBreaks(statement), "=");
        if (sides.size() < 2) continue;
        const bool strip = brackets == Brackets::RemoveFromParts;
        const std::string name = trim(strip ? withoutBrackets(sides[0]) : sides[0]);
        const std::string value = trim(strip ? withoutBrackets(sides[1]) : sides[1]);
        if (lcase(left(name, 3)) == "def")
            define(table, name, value);
        else
            assign(table, name, value);
    }
}

bool runConditionalBlock(StatusTable& table, std::string_view text, const JumpTo& jumpTo) {
    for (const std::string& part : platform::split(text, ";")) {
        if (part.size() <= 2) continue;
        const std::string_view rest = withoutLeadingLineBreaks(part);
        if (rest.empty()) continue;  // nothing but line breaks
        const std::string statement = trim(rest);
        const bool isIf = isIfStatement(statement);
        const bool holds =
            isIf ? ifStatementHolds(table, statement) : andStatementHolds(table, statement);
        if (!holds) continue;
        if (jumpTo(isIf ? right(statement, 4) : andStatementTarget(statement))) return true;
    }
    return false;
}

bool isConditionalBlock(std::string_view story) {
    return isIfStatement(story) || trim(lcase(left(story, 4))) == "and";
}

RunEnd runSectionScripts(StatusTable& table, const SectionScripts& section, const JumpTo& jumpTo) {
    if (!section.script.empty())
        runAssignmentBlock(table, section.script, Brackets::RemoveFromParts);
    if (section.flag != "1") return RunEnd::TextSection;
    const std::string story = withoutBrackets(section.story);
    if (!isConditionalBlock(story))
        runAssignmentBlock(table, story, Brackets::Keep);
    else if (runConditionalBlock(table, story, jumpTo))
        return RunEnd::Jumped;
    return RunEnd::FollowWeiter;
}

}  // namespace status_script
