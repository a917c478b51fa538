#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime_test_support.h"

namespace platform {
namespace {

using runtime_test::errorNumberOf;

TEST(RuntimeConvert, NumericGrammar) {
    struct Case {
        const char* text;
        std::optional<double> value;  // empty: not a number
    };
    // Only the space counts as a blank: a leading tab or trailing CR LF makes the text
    // non-numeric. Also rejected are hex and ampersand prefixes, a comma decimal, inner blanks, an
    // exponent marker without digits, and the words inf and nan.
    const Case cases[] = {
        {"0", 0.0},
        {"42", 42.0},
        {"0042", 42.0},
        {"  42  ", 42.0},
        {"-7", -7.0},
        {"+7", 7.0},
        {" -7 ", -7.0},
        {"1.5", 1.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.25", -0.25},
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"1e+3", 1000.0},
        {"2.5E-2", 0.025},
        {" 1e3 ", 1000.0},
        {"1000", 1000.0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e3", std::nullopt},
        {".", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"&H10", std::nullopt},
        {"1,5", std::nullopt},
        {"1 2", std::nullopt},
        {"- 1", std::nullopt},
        {"1e3.5", std::nullopt},
        {"\t1", std::nullopt},
        {"1\r\n", std::nullopt},
        {"Ende", std::nullopt},
        {"12a", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        // All three entry points are held to the same rows, so none of them can accept a text
        // another one rejects.
        EXPECT_EQ(isNumeric(c.text), c.value.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(numericValue(c.text), c.value) << "'" << c.text << "'";
        if (c.value) {
            EXPECT_DOUBLE_EQ(toDouble(c.text), *c.value) << "'" << c.text << "'";
        } else {
            EXPECT_EQ(errorNumberOf([&] { toDouble(c.text); }), err::TypeMismatch)
                << "'" << c.text << "'";
        }
    }
}

TEST(RuntimeConvert, DoubleRangeLimits) {
    // Texts beyond the double range still parse as numbers but raise an overflow, even with an
    // exponent too long for any integer type.
    EXPECT_EQ(errorNumberOf([] { toDouble("1e309"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { toDouble("-1e400"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { toDouble("1e99999999999999999999"); }), err::Overflow);
    EXPECT_TRUE(isNumeric("1e309"));  // a number, just too large
    EXPECT_DOUBLE_EQ(toDouble("1.7e308"), 1.7e308);
    // Underflow is not an error: a value too small for a double becomes zero, and a zero mantissa
    // stays zero whatever its exponent.
    EXPECT_EQ(toDouble("1e-400"), 0.0);
    EXPECT_EQ(toDouble("0e999"), 0.0);
    // Without an error: the value's side of the range.
    EXPECT_EQ(numericValue("1e999"), HUGE_VAL);
    EXPECT_EQ(numericValue(" -1e400 "), -HUGE_VAL);
    EXPECT_EQ(numericValue("1e-400"), 0.0);
}

TEST(RuntimeConvert, IntFloor) {
    // Rounds toward negative infinity, so -2.1 becomes -3 while a whole -2.0 stays -2.
    EXPECT_EQ(intFloor(2.7), 2.0);
    EXPECT_EQ(intFloor(-2.1), -3.0);
    EXPECT_EQ(intFloor(-2.0), -2.0);
    EXPECT_EQ(intFloor(0.999999), 0.0);
}

// The expected value of a rounding, or std::nullopt for error 6.
struct RoundingCase {
    double d;
    std::optional<long long> expected;
};

TEST(RuntimeConvert, ToInt16AndRoundedInt16RoundHalfToEvenWithinRange) {
    // Halves go to the even neighbour: 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4. The range check
    // applies after rounding. 32767.5 would round to 32768 and overflows, while -32768.5 rounds to
    // the even -32768 and is accepted. -32768.51 reaches -32769 and fails, and NaN fails too.
    const RoundingCase cases[] = {
        {0.0, 0},
        {0.4, 0},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {2.6, 3},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-2.6, -3},
        {-3.5, -4},
        {32767.0, 32767},
        {32767.4, 32767},
        {32766.5, 32766},
        {32767.5, std::nullopt},
        {32768.0, std::nullopt},
        {-32768.0, -32768},
        {-32768.5, -32768},
        {-32768.51, std::nullopt},
        {-32769.0, std::nullopt},
        {1e300, std::nullopt},
        {NAN, std::nullopt},
    };
    for (const RoundingCase& c : cases) {
        if (c.expected) {
            EXPECT_EQ(toInt16(c.d), *c.expected) << c.d;
        } else {
            EXPECT_EQ(errorNumberOf([&] { toInt16(c.d); }), err::Overflow) << c.d;
        }
        // The same rounding without an error: nothing outside the range.
        const std::optional<int16_t> rounded = roundedInt16(c.d);
        // Widened to long long so that both the present and the empty case line up with the
        // table's expected value.
        EXPECT_EQ(rounded ? std::optional<long long>(*rounded) : std::nullopt, c.expected) << c.d;
    }
}

TEST(RuntimeConvert, ToInt32AndRoundedInt32RoundHalfToEvenWithinRange) {
    // The same rules at the 32-bit limits. 2147483646.5 rounds to the even 2147483646,
    // 2147483647.5 would reach 2147483648, and -2147483648.5 rounds to the even -2147483648 and
    // stays in range.
    const RoundingCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {40000.0, 40000},
        {2147483647.0, 2147483647},
        {2147483647.4, 2147483647},
        {2147483646.5, 2147483646},
        {2147483647.5, std::nullopt},
        {2147483648.0, std::nullopt},
        {-2147483648.0, -2147483648LL},
        {-2147483648.5, -2147483648LL},
        {-2147483648.6, std::nullopt},
        {-1e10, std::nullopt},
    };
    for (const RoundingCase& c : cases) {
        if (c.expected) {
            EXPECT_EQ(toInt32(c.d), *c.expected) << c.d;
        } else {
            EXPECT_EQ(errorNumberOf([&] { toInt32(c.d); }), err::Overflow) << c.d;
        }
        // The same rounding without an error: nothing outside the range.
        const std::optional<int32_t> rounded = roundedInt32(c.d);
        EXPECT_EQ(rounded ? std::optional<long long>(*rounded) : std::nullopt, c.expected) << c.d;
    }
}

TEST(RuntimeConvert, IntegerConversionsOfText) {
    // Text is first parsed as a double and then rounded half to even, so " 2.5 " gives 2 and "3.5"
    // gives 4. Non-numeric text raises a type mismatch, and a parsed value outside the target
    // range, including 1e999, raises an overflow.
    EXPECT_EQ(toInt16(" 2.5 "), 2);
    EXPECT_EQ(toInt16("-17"), -17);
    EXPECT_EQ(toInt16("1e3"), 1000);
    EXPECT_EQ(toInt32("3.5"), 4);
    EXPECT_EQ(toInt32("100000"), 100000);
    EXPECT_EQ(errorNumberOf([] { toInt16("40000"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { toInt32("3000000000"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { toInt16("abc"); }), err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { toInt32(""); }), err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { toInt32("1e999"); }), err::Overflow);
}

TEST(RuntimeConvert, ToBool) {
    struct Case {
        const char* text;
        std::optional<bool> expected;  // empty: error 13
    };
    // true and false match in any letter case, with surrounding spaces. Any other text must be
    // numeric: zero in any spelling is false and every other value is true. A tab, a partial word,
    // or two words raise a type mismatch.
    const Case cases[] = {
        {"true", true},
        {"TRUE", true},
        {"True", true},
        {"tRuE", true},
        {"false", false},
        {"FALSE", false},
        {"False", false},
        {" true ", true},
        {"  false", false},
        {"0", false},
        {"0.0", false},
        {" 0 ", false},
        {"1", true},
        {"-1", true},
        {"0.001", true},
        {"2e3", true},
        {"", std::nullopt},
        {"ja", std::nullopt},
        {"wahr", std::nullopt},
        {"truex", std::nullopt},
        {"tru", std::nullopt},
        {"\ttrue", std::nullopt},
        {"true false", std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.expected) {
            EXPECT_EQ(toBool(c.text), *c.expected) << "'" << c.text << "'";
        } else {
            EXPECT_EQ(errorNumberOf([&] { toBool(c.text); }), err::TypeMismatch)
                << "'" << c.text << "'";
        }
    }
}

}  // namespace
}  // namespace platform
