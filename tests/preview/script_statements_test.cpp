/*
 * Runs the status script interpreter directly, with no window. Each Case gives a section's flag,
 * script field and story, the status rows before the run, and how the run should end, with which
 * rows and which jump. A jump callback accepts only targets listed in kSections and records the
 * one it takes. A thrown platform::RuntimeError is caught and counted as End::Error. A second test
 * checks which stories count as conditional blocks: those that begin with if or and, in any letter
 * case, after at most one blank.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/text.h"
#include "preview/status_script.h"

namespace {

using namespace status_script;
using Rows = std::vector<std::string>;

// How a run ends; Error: it raised a run-time error.
enum class End { TextSection, Jumped, FollowWeiter, Error };

// One interpreter run: its inputs, the rows expected afterwards and how the run should end.
struct Case {
    const char* what;
    const char* flag;    // "1": a script section
    const char* script;  // the script field
    const char* story;
    // Status rows as "name; value" strings; this is the table before the run.
    Rows before;
    // Compared as a whole after the run, so row order counts as much as content.
    Rows after;
    // A case that leaves jump at its default "" expects no jump.
    End end;
    const char* jump = "";  // the section jumped to
};

// The sections an adventure of these cases has.
const Rows kSections = {"0012", "0013", "0014"};

// Worked examples from the rows follow. "defgold" is read as def plus the name old, and "def  tor"
// compares one character more, so neither one matches the existing row. A name matches every row
// it begins, ignoring case, so "if GOLD" holds on goldring's true while "and gold" fails on
// goldring's false. A number such as " 100" counts as a truth value. "gold;true" without a blank
// raises an error, yet "tor;true" passes when no condition names tor.
const Case kCases[] = {
    // --- the script field: assignments and definitions ---
    {"definition and assignment on an empty table",
     "0",
     "def ruf = false; fackel_inv = true",
     "",
     {},
     {"ruf; false", "fackel_inv; true"},
     End::TextSection},
    {"entering again changes nothing",
     "0",
     "def ruf = false; fackel_inv = true",
     "",
     {"ruf; false", "fackel_inv; true"},
     {"ruf; false", "fackel_inv; true"},
     End::TextSection},
    {"a definition never overwrites",
     "0",
     "def ruf = true",
     "",
     {"ruf; false"},
     {"ruf; false"},
     End::TextSection},
    {"an assignment replaces the last row that begins with the name",
     "0",
     "gold = false",
     "",
     {"gold; true", "goldring; true"},
     {"gold; true", "gold; false"},
     End::TextSection},
    {"names match ignoring case; the new row carries the name as written",
     "0",
     "GOLD = true",
     "",
     {"gold; false"},
     {"GOLD; true"},
     End::TextSection},
    {"the empty name matches every row",
     "0",
     " = 5",
     "",
     {"x; true", "y; false"},
     {"x; true", "; 5"},
     End::TextSection},
    {"text after a second = is ignored", "0", "a = b = c", "", {}, {"a; b"}, End::TextSection},
    {"a statement without = is skipped",
     "0",
     "fackel; tor = true",
     "",
     {},
     {"tor; true"},
     End::TextSection},
    {"brackets go from name and value",
     "0",
     "(tor) = (true)",
     "",
     {},
     {"tor; true"},
     End::TextSection},
    {"line breaks at a statement's start go, those at its end stay",
     "0",
     "a = 1\r\n;\r\nb = 2",
     "",
     {},
     {"a; 1\r\n", "b; 2"},
     End::TextSection},
    {"defgold defines old",
     "0",
     "defgold = true",
     "",
     {"gold; true"},
     {"gold; true", "old; true"},
     End::TextSection},
    {"two blanks after def compare one character more",
     "0",
     "def  tor = true",
     "",
     {"tor; false"},
     {"tor; false", "tor; true"},
     End::TextSection},
    {"def with nothing after it is an error; earlier rows stay",
     "0",
     "a = 1; def = x; b = 2",
     "",
     {},
     {"a; 1"},
     End::Error},

    // --- which story runs ---
    {"a text section runs its script field, not its story",
     "0",
     "a = true",
     "if a then 0012",
     {},
     {"a; true"},
     End::TextSection},
    {"an assignment story, then Weiter",
     "1",
     "",
     "gold = true; def tor = false",
     {},
     {"gold; true", "tor; false"},
     End::FollowWeiter},
    {"an assignment story over two lines",
     "1",
     "",
     "gold = true;\r\ntor = true",
     {},
     {"gold; true", "tor; true"},
     End::FollowWeiter},
    {"a line break before if makes the story an assignment block",
     "1",
     "",
     "\r\nif schluessel = true then 0012",
     {},
     {"if schluessel; true then 0012"},
     End::FollowWeiter},
    {"the script field runs before the story",
     "1",
     "schluessel = true",
     "if schluessel = true then 0012",
     {"schluessel; false"},
     {"schluessel; true"},
     End::Jumped,
     "0012"},
    {"an error in the story's second statement keeps the first row",
     "1",
     "",
     "gold = true; def = x",
     {},
     {"gold; true"},
     End::Error},

    // --- conditional blocks ---
    {"the and statement holds and jumps",
     "1",
     "",
     "if (schluessel = true) then 0012;\r\nand tuer = false, fackel_inv = true then 0013;\r\n",
     {"schluessel; false", "tuer; false", "fackel_inv; true"},
     {"schluessel; false", "tuer; false", "fackel_inv; true"},
     End::Jumped,
     "0013"},
    {"no statement holds: Weiter",
     "1",
     "",
     "if (schluessel = true) then 0012;\r\nand tuer = false, fackel_inv = true then 0013;\r\n",
     {"schluessel; false", "tuer; false", "fackel_inv; false"},
     {"schluessel; false", "tuer; false", "fackel_inv; false"},
     End::FollowWeiter},
    {"if on a name without rows does not hold",
     "1",
     "",
     "if x = true then 0012",
     {},
     {},
     End::FollowWeiter},
    {"and on a name without rows holds",
     "1",
     "",
     "and x = true then 0012",
     {},
     {},
     End::Jumped,
     "0012"},
    {"and without conditions always holds",
     "1",
     "",
     "and then 0012",
     {"a; false"},
     {"a; false"},
     End::Jumped,
     "0012"},
    {"true in the name makes true wanted",
     "1",
     "",
     "if truebung = false then 0012",
     {"truebung; true"},
     {"truebung; true"},
     End::Jumped,
     "0012"},
    {"true is found in any letter case",
     "1",
     "",
     "if gold = TRUE then 0012",
     {"gold; true"},
     {"gold; true"},
     End::Jumped,
     "0012"},
    {"if holds when one row of the name has the value",
     "1",
     "",
     "if GOLD = true then 0012",
     {"gold; false", "goldring; true"},
     {"gold; false", "goldring; true"},
     End::Jumped,
     "0012"},
    {"and fails when any row of the name has the other value",
     "1",
     "",
     "and gold = true then 0012",
     {"gold; true", "goldring; false"},
     {"gold; true", "goldring; false"},
     End::FollowWeiter},
    {"a number is a truth value",
     "1",
     "",
     "and gold = false then 0012",
     {"gold;  100"},
     {"gold;  100"},
     End::FollowWeiter},
    {"a target without a section: the next statement",
     "1",
     "",
     "and then 0099; and then 0014",
     {},
     {},
     End::Jumped,
     "0014"},
    {"no target has a section: Weiter", "1", "", "and then 0099", {}, {}, End::FollowWeiter},
    {"a target after = loses it", "1", "", "and then=0013", {}, {}, End::Jumped, "0013"},
    {"only rows of the name are converted",
     "1",
     "",
     "if gold = true then 0012",
     {"tor;true", "gold; true"},
     {"tor;true", "gold; true"},
     End::Jumped,
     "0012"},
    {"a statement of nothing but line breaks is skipped",
     "1",
     "",
     "if a = true then 0012;\r\n\r\n",
     {"a; false"},
     {"a; false"},
     End::FollowWeiter},
    {"a row whose end is no truth value is an error",
     "1",
     "",
     "if gold = true then 0012",
     {"gold;true"},
     {"gold;true"},
     End::Error},
    {"if without = is an error", "1", "", "if gold then 0012", {}, {}, End::Error},
    {"a condition without = is an error", "1", "", "and gold then 0012", {}, {}, End::Error},
    {"and without then is an error", "1", "", "and gold = true 0012", {}, {}, End::Error},
    {"an assignment in a conditional block is an error",
     "1",
     "",
     "if a = true then 0012; b = true",
     {"a; false"},
     {"a; false"},
     End::Error},
};

// Each case gets a fresh table and jump record, so cases cannot affect one another.
TEST(ScriptStatements, EachCaseEndsAsExpectedWithTheExpectedRows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StatusRows table(c.before);
        std::string jumped;
        // Refusing a target outside kSections makes the interpreter try the next statement or
        // follow Weiter. An accepted target is recorded and must be the run's only jump.
        const JumpTo jumpTo = [&](const std::string& target) {
            if (std::find(kSections.begin(), kSections.end(), target) == kSections.end())
                return false;
            EXPECT_EQ(jumped, "") << "a run jumps once";
            jumped = target;
            return true;
        };
        // Starts as Error so that a thrown RuntimeError leaves it there; only a normal return is
        // switched into another value.
        End end = End::Error;
        try {
            // The section is passed as flag, story, script, which is not the order of the Case
            // fields.
            switch (runSectionScripts(table, {c.flag, c.story, c.script}, jumpTo)) {
                case RunEnd::TextSection:
                    end = End::TextSection;
                    break;
                case RunEnd::Jumped:
                    end = End::Jumped;
                    break;
                case RunEnd::FollowWeiter:
                    end = End::FollowWeiter;
                    break;
            }
        } catch (const platform::RuntimeError&) {
        }
        EXPECT_EQ(end, c.end);
        // Rows are checked even after an error, because rows written before the failing statement
        // must stay.
        EXPECT_EQ(table.rows, c.after);
        EXPECT_EQ(jumped, c.jump);
    }
}

TEST(ScriptStatements, ConditionalStoriesBeginWithIfOrAnd) {
    // One leading blank still counts, and the keyword matches in any letter case.
    for (const char* story : {"if x = true then 1000", " if", "IF x", "and then 1000", " AND x"})
        EXPECT_TRUE(isConditionalBlock(story)) << story;
    // Two leading blanks or a leading line break make a story no block, and if or and must stand
    // alone, so iffy and andrea do not count.
    for (const char* story : {"\r\nif x = true then 1000", "iffy = 1", "andrea = 1", "  if x"})
        EXPECT_FALSE(isConditionalBlock(story)) << story;
}

}  // namespace
