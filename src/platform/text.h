#pragma once

// Text functions over single-byte Windows-1252 text (one byte per character).
// Positions are 1-based, as the program counts characters.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Converts a UTF-8 source literal into Windows-1252: "Überschrift"_cp.
std::string operator""_cp(const char* utf8, std::size_t length);

std::string left(std::string_view s, long n);   // error 5 when n < 0
std::string right(std::string_view s, long n);  // error 5 when n < 0
// Characters from 1-based position start; error 5 when start < 1 or length < 0.
std::string mid(std::string_view s, long start);
std::string mid(std::string_view s, long start, long length);
// 1-based position of what in s at or after start, 0 when absent; case-sensitive.
// An empty what is found at start while start <= length + 1. Error 5 when start < 1.
long inStr(std::string_view s, std::string_view what);
long inStr(long start, std::string_view s, std::string_view what);

std::string trim(std::string_view s);  // removes blanks (code 32) only
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

char lowerChar(char c);  // Windows-1252 letters, umlauts included
char upperChar(char c);
std::string lcase(std::string_view s);
std::string ucase(std::string_view s);

// Splits at every occurrence of the delimiter, keeping empty fields; "" gives no fields,
// an empty delimiter the whole text.
std::vector<std::string> split(std::string_view s, std::string_view delimiter);
// Replaces all non-overlapping occurrences, left to right; an empty find changes nothing.
std::string replace(std::string_view s, std::string_view find, std::string_view with);
std::string space(long n);  // error 5 when n < 0

int asc(std::string_view s);  // code of the first character; error 5 on ""
std::string chr(int code);    // error 5 outside 0..255

// Decimal text of a whole number with a leading blank for values >= 0, "-" otherwise.
std::string str(long long n);
// Decimal text without blanks.
std::string cstr(long long n);
// Decimal text of a double as the runtime writes it, without blanks: up to 15
// significant digits, no trailing zeros, "." as separator, whole values without a
// point; the exponent form ("1E+15", "1E-05") only for magnitudes >= 1E+15 or < 1E-04.
std::string cstr(double d);

}  // namespace platform
