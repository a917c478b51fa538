/*
 * Checks the line transform used for the program's files: it shifts ASCII letters by 13 places
 * within their case and leaves every other byte as it is. Two passes restore the line.
 */
#include <gtest/gtest.h>

#include "platform/text.h"
#include "shell/modMain.h"

using platform::operator""_cp;

TEST(LineTransform, RotatesOnlyTheAsciiLetters) {
    struct Case {
        std::string line, expected;
    };
    // Umlauts and ß stay while the letters around them rotate, and tabs, CR and LF stay in place.
    const Case cases[] = {
        {"", ""},
        {"1000\t0\t \t42\n", "1000\t0\t \t42\n"},
        {"Zz Nn Aa Mm", "Mm Aa Nn Zz"},
        {"Hallo Welt!", "Unyyb Jryg!"},
        {"Ärger über Straße, café"_cp, "Äetre üore Fgenßr, pnsé"_cp},
        {"A\tB\r\nC", "N\tO\r\nP"},
    };
    for (const Case& c : cases) EXPECT_EQ(fctZeileUmwandeln(c.line), c.expected) << c.line;
}

TEST(LineTransform, EveryByteComesBackAfterTwoPassesAndKeepsItsPlace) {
    std::string all;
    // Byte value code sits at index code, so each position can be checked against its own value.
    for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
    const std::string once = fctZeileUmwandeln(all);
    ASSERT_EQ(once.size(), all.size());
    for (int code = 0; code < 256; ++code) {
        const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        EXPECT_EQ(once[code] != all[code], letter) << code;
    }
    EXPECT_EQ(fctZeileUmwandeln(once), all);
}
