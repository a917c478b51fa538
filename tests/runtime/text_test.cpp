/*
 * Tests the runtime's string functions on Windows-1252 byte strings. Positions are one-based, and
 * invalid arguments raise InvalidArgument. Case folding is defined per byte, including the letter
 * pairs in the 0x80 to 0x9F range. The _cp literal turns UTF-8 source text into Windows-1252
 * bytes, so expected values can be written readably.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime_test_support.h"

namespace platform {
namespace {

using runtime_test::errorNumberOf;

TEST(RuntimeText, CpLiteralGivesWindows1252Bytes) {
    // Each non-ASCII character becomes one byte. The hex literals are split so that a following
    // letter is not read as part of the escape.
    EXPECT_EQ("Größe"_cp,
              "Gr\xF6\xDF"
              "e");
    EXPECT_EQ("Überschrift:"_cp,
              "\xDC"
              "berschrift:");
    EXPECT_EQ("€ – “x”"_cp, "\x80 \x96 \x93x\x94");
    EXPECT_EQ(""_cp, "");
}

TEST(RuntimeText, LeftRightMid) {
    struct Case {
        std::string result;
        std::string expected;
    };
    // A count longer than the text is clipped to it. mid's start is one-based, so mid("abc", 3) is
    // "c", and a start past the end gives empty text rather than an error.
    const Case cases[] = {
        {left("abc", 0), ""},      {left("abc", 2), "ab"},    {left("abc", 9), "abc"},
        {right("abc", 0), ""},     {right("abc", 2), "bc"},   {right("abc", 9), "abc"},
        {mid("abc", 1), "abc"},    {mid("abc", 3), "c"},      {mid("abc", 4), ""},
        {mid("abc", 9), ""},       {mid("abcd", 2, 2), "bc"}, {mid("abcd", 2, 0), ""},
        {mid("abcd", 3, 9), "cd"}, {mid("abcd", 5, 1), ""},   {mid("", 1, 1), ""},
        {left("", 3), ""},         {right("", 3), ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
    }
}

TEST(RuntimeText, InvalidArgumentsRaiseError5) {
    // A negative count, a start of zero or below, empty text for asc, and a character code outside
    // 0 to 255 each raise InvalidArgument.
    const std::function<void()> calls[] = {
        [] { left("abc", -1); },
        [] { right("abc", -1); },
        [] { mid("abc", 0); },
        [] { mid("abc", -2); },
        [] { mid("abc", 0, 1); },
        [] { mid("abc", 1, -1); },
        [] { inStr(0, "abc", "a"); },
        [] { asc(""); },
        [] { space(-1); },
        [] { chr(256); },
        [] { chr(-1); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(errorNumberOf(calls[i]), err::InvalidArgument) << "call " << i;
    }
}

TEST(RuntimeText, InStrIsOneBasedAndCaseSensitive) {
    struct Case {
        long start;
        const char* s;
        const char* what;
        long expected;
    };
    // Positions are one-based and 0 means not found. An empty search text is found at the start
    // position as long as that is at most one past the end, so start 4 on "abc" gives 4 and start
    // 5 gives 0.
    const Case cases[] = {
        {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5}, {6, "abcabc", "bc", 0}, {1, "abc", "B", 0},
        {1, "abc", "abcd", 0},  {1, "abc", "", 1},      {3, "abc", "", 3},      {4, "abc", "", 4},
        {5, "abc", "", 0},      {9, "abc", "a", 0},     {1, "", "a", 0},        {1, "a;b", ";", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inStr(c.start, c.s, c.what), c.expected)
            << c.start << " '" << c.s << "' '" << c.what << "'";
    }
    // Without a start position, the search begins at position 1.
    EXPECT_EQ(inStr("abcabc", "ca"), 3);
}

TEST(RuntimeText, TrimRemovesOnlyTheBlank) {
    // Only the plain space is trimmed. Tabs, line breaks and the no-break space count as content
    // and stop the trimming.
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(ltrim("  a b  "), "a b  ");
    EXPECT_EQ(rtrim("  a b  "), "  a b");
    EXPECT_EQ(trim("\t a \r\n"), "\t a \r\n");
    EXPECT_EQ(trim(" \ta\n "), "\ta\n");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(ltrim("   "), "");
    EXPECT_EQ(rtrim("   "), "");
    EXPECT_EQ(trim("\xA0x\xA0"), "\xA0x\xA0");  // the no-break space stays
}

TEST(RuntimeText, CaseFoldingOfAllBytes) {
    // Every byte's upper- and lower-case form; bytes not listed fold to themselves.
    std::string upper(256, '\0'), lower(256, '\0');
    // Starts from identity for every byte, then overwrites only the folding pairs.
    for (int c = 0; c < 256; ++c) upper[c] = lower[c] = char(c);
    auto pair = [&](int u, int l) {
        lower[u] = char(l);
        upper[l] = char(u);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    // 0xC0 to 0xDE pair with the byte 32 above, except the multiplication sign at 0xD7.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) pair(c, c + 32);
    }
    // The four letter pairs in the 0x80 to 0x9F range fold to each other.
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(lowerChar(char(c)), lower[c]) << "byte " << c;
        EXPECT_EQ(upperChar(char(c)), upper[c]) << "byte " << c;
    }
    EXPECT_EQ(upperChar('\xDF'), '\xDF');  // ß has no single upper-case letter
    EXPECT_EQ(lowerChar('\xD7'), '\xD7');  // ×
    EXPECT_EQ(upperChar('\xF7'), '\xF7');  // ÷
    // lcase and ucase apply the per-byte folding to each character, so ß stays unchanged in upper
    // case.
    EXPECT_EQ(lcase("ÄRGER über Œuvre Ÿ"_cp), "ärger über œuvre ÿ"_cp);
    EXPECT_EQ(ucase("straße ärger šž 1"_cp), "STRAßE ÄRGER ŠŽ 1"_cp);
}

TEST(RuntimeText, SplitKeepsEmptyFields) {
    struct Case {
        const char* s;
        const char* delimiter;
        std::vector<std::string> expected;
    };
    // Each delimiter marks a field boundary, so n delimiters give n + 1 fields even when fields
    // are empty. Only empty input gives no fields, and an empty delimiter leaves the text whole.
    // Matches are taken left to right without overlap, so "a;;;b" splits after its first two
    // semicolons.
    const Case cases[] = {
        {"", ";", {}},
        {"abc", ";", {"abc"}},
        {"a;b", ";", {"a", "b"}},
        {";", ";", {"", ""}},
        {"a;;b;", ";", {"a", "", "b", ""}},
        {"a; b; c", "; ", {"a", "b", "c"}},
        {"a\tb\t\tc", "\t", {"a", "b", "", "c"}},
        {"a;;;b", ";;", {"a", ";b"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split(c.s, c.delimiter), c.expected)
            << "'" << c.s << "' by '" << c.delimiter << "'";
    }
}

TEST(RuntimeText, ReplaceAllNonOverlappingLeftToRight) {
    struct Case {
        const char* s;
        const char* find;
        const char* with;
        const char* expected;
    };
    // Replacement scans left to right and never re-scans inserted text. So "aa" replacing "a"
    // gives four a's, and "aa" replaced by "b" in "aaa" gives "ba". An empty find text changes
    // nothing, and matching is case-sensitive.
    const Case cases[] = {
        {"a-b-c", "-", "+", "a+b+c"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"},
        {"abc", "x", "y", "abc"},     {"", "a", "b", ""},       {"abab", "ab", "", ""},
        {"aa", "a", "aa", "aaaa"},    {"Ab", "a", "x", "Ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replace(c.s, c.find, c.with), c.expected) << c.s << " " << c.find;
    }
    // A text kept for good takes the room it needs: a story whose line
    // breaks become CR LF grows by a few bytes, not to twice its size.
    const std::string story =
        "Der Weg f\xFChrt weiter.\nDu h\xE4ltst inne.\nWas tust du?" + std::string(200, '.');
    // The two line breaks each grow by one byte.
    const std::string withCrLf = replace(story, "\n", "\r\n");
    EXPECT_EQ(withCrLf.size(), story.size() + 2);
    // The capacity must stay within 16 bytes of the size.
    EXPECT_LT(withCrLf.capacity(), withCrLf.size() + 16);
}

TEST(RuntimeText, SpaceAscChr) {
    EXPECT_EQ(space(0), "");
    EXPECT_EQ(space(3), "   ");
    EXPECT_EQ(asc("A"), 65);
    // asc reads the first byte as unsigned.
    EXPECT_EQ(asc("\xFC"
                  "b"),
              0xFC);  // unsigned, not negative
    EXPECT_EQ(chr(0xE4), "\xE4");
    EXPECT_EQ(chr(0), std::string(1, '\0'));
}

TEST(RuntimeText, StrAndCstrOfWholeNumbers) {
    // str puts a space where the minus sign would go for non-negative numbers, and cstr adds none.
    // The most negative 64-bit value must print without overflow.
    EXPECT_EQ(str(5), " 5");
    EXPECT_EQ(str(0), " 0");
    EXPECT_EQ(str(-5), "-5");
    EXPECT_EQ(str(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(cstr(5LL), "5");
    EXPECT_EQ(cstr(-17LL), "-17");
    EXPECT_EQ(cstr(0LL), "0");
}

TEST(RuntimeText, CstrOfDoubles) {
    struct Case {
        double d;
        const char* expected;
    };
    // Up to 15 significant digits print in fixed notation without trailing zeros, which hides
    // binary error such as 0.1 + 0.2. Magnitudes of 1e15 and above, or below 0.0001, switch to E
    // notation with a signed exponent of at least two digits. Negative zero prints as 0.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {7.0, "7"},
        {-2.0, "-2"},
        {100.0, "100"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {1234.5678, "1234.5678"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {-2.5e20, "-2.5E+20"},
        {1e300, "1E+300"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {1.25e-7, "1.25E-07"},
        {-3e-10, "-3E-10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cstr(c.d), c.expected);
    }
}

}  // namespace
}  // namespace platform
