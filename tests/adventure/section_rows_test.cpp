/*
 * Tests the functions that build section list rows: a comment column padded with blanks or cut to
 * fifteen characters, and four row forms that differ in how they trim and cut.
 */
#include "adventure/section_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(SectionRows, CommentColumnIsPaddedOrCutToFifteen) {
    const struct {
        const char* comment;
        const char* column;
    } cases[] = {
        {"", "               "},
        {"abc", "abc            "},
        {"exactly fifteen", "exactly fifteen"},
        {"twenty characters!!!", "twenty characte"},
        {"  blanks kept ", "  blanks kept  "},
    };
    for (const auto& c : cases) EXPECT_EQ(commentColumn(c.comment), c.column) << c.comment;
}

TEST(SectionRows, EachProducerWritesItsOwnForm) {
    const std::string story60(60, 'x');
    // `loadedRow` keeps the number and story as read and cuts the story to 50. `createdRow` trims
    // both. `committedRow` takes an integer and trims the story without cutting it.
    // `renumberedRow` has no comment column.
    EXPECT_EQ(loadedRow("1000", "Wald", " Es war\neinmal "),
              "1000; Wald           ;  Es war\neinmal ");
    EXPECT_EQ(loadedRow(" 1000", "", story60), " 1000;                ; " + story60.substr(0, 50))
        << "column 0 and the story as read, the story cut to 50";
    EXPECT_EQ(createdRow(" 1002 ", "Kommentar mit zwanzig", "  Anfang\r\nEnde  "),
              "1002; Kommentar mit z; Anfang\r\nEnde");
    EXPECT_EQ(committedRow(1003, "kurz", " Text " + story60 + " "),
              "1003; kurz           ; Text " + story60);
    EXPECT_EQ(committedRow(-7, "", ""), "-7;                ; ");
    EXPECT_EQ(renumberedRow(1005, " whole\r\nstory "), "1005;  whole\r\nstory ");
}

}  // namespace
