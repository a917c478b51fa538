#pragma once

// The numeric test and the conversions. The decimal separator is ".".
// Grammar of a number: blanks, optional sign, digits with at most one ".",
// at least one digit, optional exponent (E or e, optional sign, digits), blanks.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

bool isNumeric(std::string_view s);

double toDouble(std::string_view s);  // error 13 when the text is no number
// The value of a text that passes the numeric test, without raising an error:
// beyond the range of a double it is plus or minus infinity. nullopt for a
// text that is no number.
std::optional<double> numericValue(std::string_view s);
double intFloor(double d);  // largest whole number not above d

// Round half to even; nothing outside the type's range (NaN included).
std::optional<int16_t> roundedInt16(double d);
std::optional<int32_t> roundedInt32(double d);

// Round half to even; error 6 outside the type's range.
int16_t toInt16(double d);
int32_t toInt32(double d);
int16_t toInt16(std::string_view s);  // error 13 for no number, 6 out of range
int32_t toInt32(std::string_view s);

// "true"/"false" in any case, or a number (0 false, anything else true); else error 13.
bool toBool(std::string_view s);

}  // namespace platform
