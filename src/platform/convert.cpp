/*
 * Parses and converts numeric text. scanNumber checks a text against the number grammar and
 * records its sign, the unsigned slice that std::from_chars reads, and a rough decimal magnitude.
 * valueOf converts that slice, and it uses the magnitude to decide whether a value out of range
 * becomes infinity or zero. parse and the toXxx functions turn infinity and NaN into run-time
 * errors, while numericValue and roundedIntXX return them or nullopt. Integer conversions round
 * half to even before they check the type's range.
 */
#include "platform/convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/runtime_error.h"
#include "platform/text.h"

namespace platform {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number inside a text that passes the numeric grammar.
struct NumberText {
    bool valid = false;
    bool negative = false;
    std::string_view unsigned_part;  // digits, ".", exponent: what from_chars reads
    bool nonZero = false;            // a digit other than 0 occurs in the mantissa
    long long magnitude = 0;         // roughly the decimal exponent of the value
};

// One pass over the text: leading blanks, sign, mantissa, optional exponent, then trailing blanks.
// Any other character left over makes the result invalid, and its other fields then mean nothing.
NumberText scanNumber(std::string_view s) {
    NumberText n;
    std::size_t i = 0;
    const std::size_t size = s.size();
    while (i < size && s[i] == ' ') ++i;
    if (i < size && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    long long integerDigits = 0;  // digits before "." from the first non-zero one
    long long leadingZerosAfterPoint = 0;
    bool seenPoint = false;
    bool anyDigit = false;
    for (; i < size; ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (c != '0') {
                n.nonZero = true;
            }
            if (!seenPoint) {
                if (n.nonZero) ++integerDigits;
            } else if (!n.nonZero) {
                // Zeros after the point that come before the first non-zero digit, e.g. 2 for
                // "0.005"; they push the magnitude below zero.
                ++leadingZerosAfterPoint;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // A text with no mantissa digit, such as "", "+", "." or "e5", is no number.
    if (!anyDigit) return n;
    long long exponent = 0;
    if (i < size && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        // An "E" must be followed by at least one digit, so "1e" and "1e+" are invalid.
        if (i == size || !isDigit(s[i])) return n;
        for (; i < size && isDigit(s[i]); ++i) {
            // The exponent stops growing at a million, so a very long run of exponent digits
            // cannot overflow long long; such an exponent is already far beyond any double.
            if (exponent < 1'000'000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    const std::size_t end = i;
    while (i < size && s[i] == ' ') ++i;
    if (i != size) return n;
    n.valid = true;
    n.unsigned_part = s.substr(start, end - start);
    // "123.4e2" gives 3 integer digits + 2 = 5, and "0.005" gives -2. Only the sign of this value
    // is used, to tell overflow from underflow.
    n.magnitude = (integerDigits > 0 ? integerDigits : -leadingZerosAfterPoint) + exponent;
    return n;
}

// The value of a scanned number: infinity when it is too large for a double,
// 0 when it is too small.
double valueOf(const NumberText& n) {
    double value = 0;
    const char* first = n.unsigned_part.data();
    const char* last = first + n.unsigned_part.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars does not say which way a result is out of range, so the magnitude decides:
    // "1e400" has magnitude 401 and becomes HUGE_VAL, while "1e-400" and "0e999999" become 0.
    if (result.ec == std::errc::result_out_of_range)
        value = n.nonZero && n.magnitude > 0 ? HUGE_VAL : 0;
    else if (result.ec != std::errc() || result.ptr != last)
        value = std::nan("");
    return n.negative ? -value : value;
}

double parse(const NumberText& n) {
    const double value = valueOf(n);
    // Overflow is error 6 and an unreadable slice is error 13, as the header documents.
    if (std::isinf(value)) raiseError(err::Overflow);
    if (std::isnan(value)) raiseError(err::TypeMismatch);
    return value;
}

double roundHalfToEven(double d) {
    const double lower = std::floor(d);
    const double fraction = d - lower;
    if (fraction > 0.5) return lower + 1;
    if (fraction < 0.5) return lower;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3,
    // which is odd) gives -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

template <typename Integer>
std::optional<Integer> roundedInteger(double d) {
    const double rounded = roundHalfToEven(d);
    // Written as a negated range test so that NaN, for which every comparison is false, fails it.
    // 32767.5 rounds to 32768 and is rejected for int16_t.
    if (!(rounded >= double(std::numeric_limits<Integer>::min()) &&
          rounded <= double(std::numeric_limits<Integer>::max()))) {
        return std::nullopt;  // NaN lands here too
    }
    return static_cast<Integer>(rounded);
}

template <typename Integer>
Integer roundToInteger(double d) {
    const std::optional<Integer> rounded = roundedInteger<Integer>(d);
    if (!rounded) raiseError(err::Overflow);
    return *rounded;
}

bool equalsIgnoringAsciiCase(std::string_view s, std::string_view lowerWord) {
    if (s.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (lowerChar(s[i]) != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

bool isNumeric(std::string_view s) {
    return scanNumber(s).valid;
}

double toDouble(std::string_view s) {
    const NumberText n = scanNumber(s);
    if (!n.valid) raiseError(err::TypeMismatch);
    return parse(n);
}

std::optional<double> numericValue(std::string_view s) {
    const NumberText n = scanNumber(s);
    if (!n.valid) return std::nullopt;
    return valueOf(n);
}

double intFloor(double d) {
    return std::floor(d);
}

std::optional<int16_t> roundedInt16(double d) {
    return roundedInteger<int16_t>(d);
}
std::optional<int32_t> roundedInt32(double d) {
    return roundedInteger<int32_t>(d);
}

int16_t toInt16(double d) {
    return roundToInteger<int16_t>(d);
}
int32_t toInt32(double d) {
    return roundToInteger<int32_t>(d);
}
int16_t toInt16(std::string_view s) {
    return toInt16(toDouble(s));
}
int32_t toInt32(std::string_view s) {
    return toInt32(toDouble(s));
}

bool toBool(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    const std::string_view word = first == std::string_view::npos
                                      ? std::string_view()
                                      : s.substr(first, s.find_last_not_of(' ') - first + 1);
    if (equalsIgnoringAsciiCase(word, "true")) return true;
    if (equalsIgnoringAsciiCase(word, "false")) return false;
    // Neither word: any valid number decides, so " 0.0 " is false and "-1e3" is true.
    return toDouble(s) != 0;
}

}  // namespace platform
