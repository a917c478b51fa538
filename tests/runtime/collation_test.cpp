/*
 * Checks the list order that compareListText defines over Windows-1252 text, and the
 * byte-comparable keys that listSortKey and appendListSortKey build for that order. Expected
 * orders are written in UTF-8 so they stay readable, and they are turned into Windows-1252 bytes
 * with utf8ToCp1252 or the _cp literal before any comparison. Sorting goes through
 * std::stable_sort with listOrder, so texts the order treats as equal must stay in their input
 * order. The tests also check that swapping arguments negates the result, that sorted neighbours
 * never compare greater, and that key comparisons agree in sign with text comparisons, including
 * keys cut to a character limit.
 */
#include "platform/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/encoding.h"
#include "platform/text.h"

namespace platform {
namespace {

// Adapts compareListText to std sorting. It is true only when a sorts strictly below b, so two
// equal texts give false both ways and stable_sort keeps their input order.
bool listOrder(const std::string& a, const std::string& b) {
    return compareListText(a, b) < 0;
}

// Reduces any comparison result to -1, 0 or 1, because compareListText and std::string::compare
// promise only the sign. For example, sign(-42) is (0) - (1) = -1.
int sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(RuntimeCollation, SortsAShuffledListIntoListOrder) {
    // Strictly ascending with no two equal entries, so every shuffle must sort back to exactly
    // this sequence. Digits compare as text ("1000" before "2"), each accented letter follows its
    // base letter, and the ß spellings fall among the ss spellings.
    const char* const utf8Order[] = {
        "",      " ",     "!",       "#1",        "-",     "0",     "1000",  "2",      "999",
        "a",     "Apfel", "Äpfel",   "Apfelbaum", "Ärger", "Bär",   "cafe",  "café",   "Ende",
        "Masse", "Maße",  "Massen",  "Maßes",     "Nandu", "Ñandu", "Nudel", "Oeuvre", "Œuvre",
        "Ofen",  "Öl",    "Strasse", "Straße",    "Über",  "Ufer",  "zebra", "Zwerg",
    };
    std::vector<std::string> expected;
    for (const char* s : utf8Order) expected.push_back(utf8ToCp1252(s));

    // The fixed seed makes all twenty shuffles reproducible, and a failure names its round.
    std::mt19937 generator(1234);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> list = expected;
        std::shuffle(list.begin(), list.end(), generator);
        std::stable_sort(list.begin(), list.end(), listOrder);
        ASSERT_EQ(list, expected) << "round " << round;
    }
}

// Letter case alone never separates texts, so apfel, APFEL and Apfel form one group in insertion
// order. The umlaut forms form a second group that sorts after them, matching the Apfel/Äpfel row
// in PairwiseRules.
TEST(RuntimeCollation, EqualTextsKeepInsertionOrder) {
    const std::vector<std::string> inserted = {
        "apfel", "Birne", "APFEL", "ÄPFEL"_cp, "Apfel", "birne", "äpfel"_cp, "BIRNE",
    };
    std::vector<std::string> list = inserted;
    std::stable_sort(list.begin(), list.end(), listOrder);
    const std::vector<std::string> expected = {
        "apfel", "APFEL", "Apfel", "ÄPFEL"_cp, "äpfel"_cp, "Birne", "birne", "BIRNE",
    };
    EXPECT_EQ(list, expected);
}

TEST(RuntimeCollation, PairwiseRules) {
    struct Case {
        const char* a;
        const char* b;
        int expected;  // sign of compareListText(a, b)
    };
    // Each row is checked in both directions below, so a row also fixes the reverse sign. The rows
    // show that ß sorts like ss (after "sr", before "t"), and that æ and œ sort after ae and oe
    // but before af and of. Marked letters come before the next base letter and ž after z. A tab
    // comes before a space, and symbols and the euro sign before digits. A prefix sorts before its
    // longer text.
    const Case cases[] = {
        {"apfel", "APFEL", 0},
        {"ÄPFEL", "äpfel", 0},
        {"Ÿ", "ÿ", 0},
        {"", "", 0},
        {"", "0", -1},
        {"", " ", -1},
        {"0", "Ende", -1},
        {"1000", "999", -1},
        {"9", "a", -1},
        {"Apfel", "Äpfel", -1},
        {"Äpfel", "Apfelbaum", -1},
        {"Ärger", "Bär", -1},
        {"zebra", "Zwerg", -1},
        {"Masse", "Maße", -1},
        {"Maße", "Massen", -1},
        {"ß", "t", -1},
        {"ß", "sr", 1},
        {"æ", "ae", 1},
        {"æ", "af", -1},
        {"Œ", "oe", 1},
        {"œ", "of", -1},
        {"ö", "p", -1},
        {"ü", "v", -1},
        {"é", "f", -1},
        {"ç", "d", -1},
        {"ñ", "o", -1},
        {"à", "b", -1},
        {"Š", "t", -1},
        {"ž", "z", 1},
        {"z", "þ", -1},
        {"a\tb", "a b", -1},
        {"\x01", " ", -1},
        {" ", "!", -1},
        {"~", "0", -1},
        {"€", "0", -1},
        {"!", "~", -1},
        {"~", "€", -1},
        {"×", "0", -1},
        {"a", "ab", -1},
        {"Ab", "a", 1},
        {"Straße", "Strassen", -1},
        {"Zwerg", "Äpfel", 1},
    };
    for (const Case& c : cases) {
        // The rows are UTF-8 for readability, but the comparison works on Windows-1252 bytes.
        const std::string a = utf8ToCp1252(c.a), b = utf8ToCp1252(c.b);
        EXPECT_EQ(sign(compareListText(a, b)), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must negate the sign, which catches an order that is not
        // antisymmetric.
        EXPECT_EQ(sign(compareListText(b, a)), -c.expected) << c.b << " vs " << c.a;
    }
}

// All 256 single bytes plus every seventh byte followed by 's', which is 256 + 37 texts.
TEST(RuntimeCollation, IsATotalOrderOverAllSingleBytes) {
    // Every pair of one- and two-byte texts compares consistently both ways.
    std::vector<std::string> texts;
    for (int c = 0; c < 256; ++c) texts.push_back(std::string(1, char(c)));
    for (int c = 0; c < 256; c += 7) texts.push_back(std::string(1, char(c)) + "s");
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            ASSERT_EQ(sign(compareListText(a, b)), -sign(compareListText(b, a)));
        }
    }
    // After a sort, each neighbour must compare no greater than the next. Together with the swap
    // check above, this shows the comparator sorts these texts consistently.
    std::vector<std::string> sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), listOrder);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        ASSERT_LE(compareListText(sorted[i - 1], sorted[i]), 0) << i;
    }
}

// A text's sort key compares byte by byte as the text compares in the list
// order: every pair of the texts above, of single bytes, and of random texts
// of the letters, digits, symbols and accents the rules care about; a key cut
// short as well wherever it differs from the other within their common length.
TEST(RuntimeCollation, SortKeysCompareAsTheirTexts) {
    // Hand-picked edge texts given directly as Windows-1252 bytes, placed next to the ASCII
    // spellings they are meant to be compared with.
    std::vector<std::string> texts = {"",     " ",  "a",    "A",  "\xC4",  "\xE4",  "ae",   "\xE6",
                                      "\xC6", "ss", "\xDF", "s",  "sss",   "\xDFs", "oe",   "\x9C",
                                      "\xA0", "1",  "\xB9", "10", "a\x01", "a\x7F", "\x81", "\xFE"};
    for (int c = 0; c < 256; c += 3) texts.push_back(std::string(1, char(c)));
    std::mt19937 generator(99);
    // Random texts of 0 to 5 characters drawn from this small alphabet make ties, prefixes and
    // near-equal spellings frequent.
    const std::string alphabet = "aAeEsSoO \xE4\xC4\xDF\xE6\x9C\xF6\xD6\xE9-19\x01\xA0";
    for (int i = 0; i < 300; ++i) {
        std::string text;
        for (std::size_t length = generator() % 6; length > 0; --length)
            text += alphabet[generator() % alphabet.size()];
        texts.push_back(text);
    }
    for (const std::string& a : texts) {
        // Computed once per a and compared with a fresh key of every b.
        const std::string keyA = listSortKey(a);
        for (const std::string& b : texts)
            ASSERT_EQ(sign(keyA.compare(listSortKey(b))), sign(compareListText(a, b)))
                << "'" << a << "' vs '" << b << "'";
    }
    // most is a limit passed to appendListSortKey, and its bool result tells whether the key is
    // whole. A cut key can only decide a pair where it differs from the other key within their
    // common length.
    for (const std::size_t most : {1, 2, 3}) {
        for (const std::string& a : texts) {
            std::string keyA, keyB;
            const bool wholeA = appendListSortKey(keyA, a, most);
            for (const std::string& b : texts) {
                keyB.clear();
                const bool wholeB = appendListSortKey(keyB, b, most);
                const std::size_t common = std::min(keyA.size(), keyB.size());
                const int bytes = keyA.compare(0, common, keyB, 0, common);
                // When the common prefix is equal and either key is cut, the rest of the text
                // could still decide the pair, so it is skipped.
                if (bytes == 0 && !(wholeA && wholeB)) continue;
                // Differing bytes decide the pair directly. For two whole keys with an equal
                // common prefix, the full compare puts the shorter key first.
                ASSERT_EQ(sign(bytes != 0 ? bytes : keyA.compare(keyB)),
                          sign(compareListText(a, b)))
                    << "'" << a << "' vs '" << b << "', keys of " << most;
            }
        }
    }
}

}  // namespace
}  // namespace platform
