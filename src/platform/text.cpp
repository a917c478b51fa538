/*
 * Implements the 1-based string functions over Windows-1252 bytes. Negative counts and positions
 * below 1 raise error 5, while counts past the end are clipped. Case mapping goes through two
 * 256-entry tables built at compile time. Number text follows the runtime's rules for leading
 * blanks and exponents.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/encoding.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// Windows-1252 case pairs: ASCII, the Latin-1 letters (not × ÷ ß) and Š Œ Ž Ÿ.
struct CaseTables {
    std::array<char, 256> lower;
    std::array<char, 256> upper;
};

// Starts from identity, so every byte without a pair, digits and punctuation included, maps to
// itself.
constexpr CaseTables makeCaseTables() {
    CaseTables t{};
    for (int c = 0; c < 256; ++c) t.lower[c] = t.upper[c] = char(c);
    auto pair = [&t](int upperCode, int lowerCode) {
        t.lower[upperCode] = char(lowerCode);
        t.upper[lowerCode] = char(upperCode);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    // Latin-1 capitals 0xC0..0xDE pair with the byte 32 above, e.g. 0xC4 Ä with 0xE4 ä. 0xD7 × is
    // skipped, so 0xF7 ÷ stays unpaired too, and 0xDF ß lies past the range.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) pair(c, c + 32);
    }
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
    return t;
}

constexpr CaseTables kCase = makeCaseTables();

// Negative counts raise error 5 and longer counts are clipped, so right("abc", 5) gives "abc".
std::size_t clampedLength(std::string_view s, long n) {
    if (n < 0) raiseError(err::InvalidArgument);
    return std::min(s.size(), static_cast<std::size_t>(n));
}

}  // namespace

std::string operator""_cp(const char* utf8, std::size_t length) {
    return utf8ToCp1252(std::string_view(utf8, length));
}

std::string left(std::string_view s, long n) {
    return std::string(s.substr(0, clampedLength(s, n)));
}

std::string right(std::string_view s, long n) {
    return std::string(s.substr(s.size() - clampedLength(s, n)));
}

std::string mid(std::string_view s, long start) {
    if (start < 1) raiseError(err::InvalidArgument);
    // A start past the end gives "": mid("abc", 4) is "" and mid("abc", 3) is "c".
    if (static_cast<std::size_t>(start) > s.size()) return {};
    return std::string(s.substr(static_cast<std::size_t>(start) - 1));
}

std::string mid(std::string_view s, long start, long length) {
    if (start < 1 || length < 0) raiseError(err::InvalidArgument);
    if (static_cast<std::size_t>(start) > s.size()) return {};
    // substr clips a length that runs past the end.
    return std::string(
        s.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(length)));
}

long inStr(std::string_view s, std::string_view what) {
    return inStr(1, s, what);
}

long inStr(long start, std::string_view s, std::string_view what) {
    if (start < 1) raiseError(err::InvalidArgument);
    const auto from = static_cast<std::size_t>(start) - 1;
    // from == size still searches, so an empty what is found there: inStr(4, "abc", "") gives 4.
    if (from > s.size()) return 0;
    const std::size_t found = s.find(what, from);
    return found == std::string_view::npos ? 0 : static_cast<long>(found) + 1;
}

std::string ltrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string rtrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // find_last_not_of cannot fail here, since a non-blank was found at first.
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

char lowerChar(char c) {
    return kCase.lower[static_cast<unsigned char>(c)];
}
char upperChar(char c) {
    return kCase.upper[static_cast<unsigned char>(c)];
}

std::string lcase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lowerChar(c);
    return out;
}

std::string ucase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upperChar(c);
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view delimiter) {
    std::vector<std::string> fields;
    if (s.empty()) return fields;
    if (delimiter.empty()) {
        fields.emplace_back(s);
        return fields;
    }
    // "a,,b" with "," gives "a", "", "b"; a trailing delimiter leaves a final empty field.
    std::size_t from = 0;
    for (;;) {
        const std::size_t found = s.find(delimiter, from);
        if (found == std::string_view::npos) break;
        fields.emplace_back(s.substr(from, found - from));
        from = found + delimiter.size();
    }
    fields.emplace_back(s.substr(from));
    return fields;
}

std::string replace(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty()) return std::string(s);
    // Counted first: the result takes the room it needs and no more, as texts
    // kept for good (every story of an adventure) are made here.
    std::size_t matches = 0;
    // Counts with the same non-overlapping steps as the copy loop, so the reserve is exact. For
    // "aaa" with "aa" replaced by "b", this finds one match, reserves 3 - 2 + 1 = 2 and gives
    // "ba".
    for (std::size_t at = s.find(find); at != std::string_view::npos;
         at = s.find(find, at + find.size()))
        ++matches;
    std::string out;
    out.reserve(s.size() - matches * find.size() + matches * with.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t found = s.find(find, from);
        if (found == std::string_view::npos) break;
        out.append(s.substr(from, found - from));
        out.append(with);
        from = found + find.size();
    }
    out.append(s.substr(from));
    return out;
}

std::string space(long n) {
    if (n < 0) raiseError(err::InvalidArgument);
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The byte is read as unsigned, so 0xE4 gives 228, not a negative code.
int asc(std::string_view s) {
    if (s.empty()) raiseError(err::InvalidArgument);
    return static_cast<unsigned char>(s.front());
}

std::string chr(int code) {
    if (code < 0 || code > 255) raiseError(err::InvalidArgument);
    return std::string(1, static_cast<char>(code));
}

std::string str(long long n) {
    // str(5) gives " 5" and str(-5) gives "-5".
    return n >= 0 ? ' ' + cstr(n) : cstr(n);
}

std::string cstr(long long n) {
    return std::to_string(n);
}

// Fifteen significant digits, trailing zeros dropped. The exponent form ("1E+15",
// "1.5E-05") is taken when the decimal exponent is 15 or more or below -4, as the
// runtime writes such numbers; otherwise plain digits with "." as the separator.
std::string cstr(double d) {
    if (d == 0) return "0";  // also -0
    char buffer[64];
    // to_chars writes a lowercase e and an exponent of at least two digits, e.g. "1.5e-05"; the e
    // is then made upper case.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::general, 15);
    std::string out(buffer, result.ptr);
    const std::size_t e = out.find('e');
    if (e != std::string::npos) out[e] = 'E';
    return out;
}

}  // namespace platform
