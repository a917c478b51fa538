#pragma once

// The statements of a section's scripts, run against the status variables.
//
// A status variable is one row "name; value" of the status table. Rows have
// no key: a row belongs to a name when it begins with that name, ignoring
// letter case, so "gold" also finds "goldring; true". A row's truth value is
// read from its last five characters. Errors of the script text (a value that
// is no truth value, a malformed condition) surface as platform::RuntimeError.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace status_script {

// The rows the scripts read and write.
class StatusTable {
  public:
    virtual ~StatusTable() = default;
    virtual int rowCount() const = 0;
    virtual std::string rowText(int row) const = 0;
    virtual void appendRow(std::string text) = 0;
    virtual void replaceRow(int row, std::string text) = 0;
};

// Rows held in a plain vector.
class StatusRows : public StatusTable {
  public:
    StatusRows() = default;
    explicit StatusRows(std::vector<std::string> initial) : rows(std::move(initial)) {}
    int rowCount() const override { return static_cast<int>(rows.size()); }
    std::string rowText(int row) const override { return rows.at(row); }
    void appendRow(std::string text) override { rows.push_back(std::move(text)); }
    void replaceRow(int row, std::string text) override { rows.at(row) = std::move(text); }

    std::vector<std::string> rows;
};

// Asked to jump to the section whose key is target; false when no section
// bears that key, so the block goes on with its next statement.
using JumpTo = std::function<bool(const std::string& target)>;

enum class Brackets { Keep, RemoveFromParts };

// Statements "name = value" and "def name = value", separated by ";".
// Statements without "=" are skipped.
void runAssignmentBlock(StatusTable& table, std::string_view text, Brackets brackets);

// Statements "if name = true then 1234" and "and a = true, b = false then 1234",
// separated by ";". Returns true when a holding statement jumped.
bool runConditionalBlock(StatusTable& table, std::string_view text, const JumpTo& jumpTo);

// A story that begins with "if" or "and" is a conditional block.
bool isConditionalBlock(std::string_view story);

std::string withoutBrackets(std::string_view text);

// What a section gives its run.
struct SectionScripts {
    std::string flag;  // "1": the story is a script
    std::string story;
    std::string script;  // assignments run on entering any section
};

enum class RunEnd {
    TextSection,   // the user goes on by choosing
    Jumped,        // a condition held and its section was entered
    FollowWeiter,  // the section is left along its Weiter link
};

// Runs the script field, then the story of a script section.
RunEnd runSectionScripts(StatusTable& table, const SectionScripts& section, const JumpTo& jumpTo);

}  // namespace status_script
