/*
 * Tests the Windows-1252 helpers that map single bytes to code points and back, and convert whole
 * strings between Windows-1252 and UTF-8. Each of the 256 bytes must survive a round trip. The
 * 0x80 to 0x9F range must map to its assigned characters, or to the C1 code point of the same
 * value for the five unassigned bytes. UTF-8 that is malformed, or that names a character with no
 * byte, turns into question marks.
 */
#include "platform/encoding.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RuntimeEncoding, AllBytesRoundTrip) {
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(char(c));
    // Lossless even for the unassigned bytes, since they map to their own C1 code points and back.
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
    for (int c = 0; c < 256; ++c) {
        const char32_t u = cp1252ToUnicode(static_cast<unsigned char>(c));
        EXPECT_EQ(unicodeToCp1252(u), c) << "byte " << c;
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(std::string(1, char(c)))), std::string(1, char(c)));
    }
}

TEST(RuntimeEncoding, HighControlRangeMapsToItsCharacters) {
    // Indexed from byte 0x80. The five entries given as plain numbers are bytes with no assigned
    // character, which map to the C1 code point of the same value.
    const char32_t expected[32] = {
        U'€', 0x0081, U'‚',   U'ƒ', U'„',   U'…',   U'†', U'‡',   U'ˆ', U'‰', U'Š',
        U'‹', U'Œ',   0x008D, U'Ž', 0x008F, 0x0090, U'‘', U'’',   U'“', U'”', U'•',
        U'–', U'—',   U'˜',   U'™', U'š',   U'›',   U'œ', 0x009D, U'ž', U'Ÿ',
    };
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(cp1252ToUnicode(static_cast<unsigned char>(0x80 + i)), expected[i])
            << "byte " << 0x80 + i;
    }
    // Outside 0x80 to 0x9F, each byte is its own code point.
    for (int c = 0; c < 0x80; ++c) EXPECT_EQ(cp1252ToUnicode(c), char32_t(c));
    for (int c = 0xA0; c < 0x100; ++c) EXPECT_EQ(cp1252ToUnicode(c), char32_t(c));
}

// A C1 code point has a byte only when that byte is unassigned. Code points above 0xFF without a
// mapped character also give -1.
TEST(RuntimeEncoding, CodePointsWithoutByte) {
    EXPECT_EQ(unicodeToCp1252(0x0080), -1);  // a C1 code whose byte is "€"
    EXPECT_EQ(unicodeToCp1252(0x009F), -1);
    EXPECT_EQ(unicodeToCp1252(0x0100), -1);
    EXPECT_EQ(unicodeToCp1252(0x20AD), -1);
    EXPECT_EQ(unicodeToCp1252(0x1F600), -1);
    EXPECT_EQ(unicodeToCp1252(U'€'), 0x80);
    EXPECT_EQ(unicodeToCp1252(U'™'), 0x99);
}

TEST(RuntimeEncoding, Utf8Strings) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    // Each row is checked in both directions.
    const Case cases[] = {
        {"", ""},
        {"plain ASCII\r\n\t", "plain ASCII\r\n\t"},
        {"Größe",
         "Gr\xF6\xDF"
         "e"},
        {"Äpfel über Öl",
         "\xC4pfel \xFC"
         "ber \xD6l"},
        {"5 € – „Zitat“", "5 \x80 \x96 \x84Zitat\x93"},
        {"Œuvre Ÿ ž", "\x8Cuvre \x9F \x9E"},
        {"\u00A0\u00FF", "\xA0\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(RuntimeEncoding, InvalidOrUnmappableUtf8BecomesQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    // Each byte of an invalid sequence becomes its own question mark, while a valid sequence for a
    // character with no byte becomes a single one. The last row shows that a valid character is
    // still converted before a broken one.
    const Case cases[] = {
        {"\xFF", "?"},                       // never part of UTF-8
        {"a\xC3", "a?"},                     // cut off at the end
        {"\xC3x", "?x"},                     // continuation missing
        {"\x80z", "?z"},                     // lone continuation byte
        {"\xC0\xAF", "??"},                  // overlong
        {"\xE0\x80\xAF", "???"},             // overlong, three bytes
        {"\xED\xA0\x80", "???"},             // surrogate
        {"\xF4\x90\x80\x80", "????"},        // above U+10FFFF
        {"\xC4\x80", "?"},                   // U+0100 has no byte
        {"\xC2\x80", "?"},                   // U+0080 has no byte
        {"\xF0\x9F\x98\x80!", "?!"},         // U+1F600
        {"\xE2\x82\xAC\xE2\x82", "\x80??"},  // "€" then a cut-off character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

}  // namespace
}  // namespace platform
