#pragma once

// Windows-1252 <-> UTF-8, for the user interface and for file names.

#include <string>
#include <string_view>

namespace platform {

std::string cp1252ToUtf8(std::string_view cp1252);
// Characters without a Windows-1252 code become "?".
std::string utf8ToCp1252(std::string_view utf8);
// The Unicode code point of a Windows-1252 byte, and back (-1 when it has none).
char32_t cp1252ToUnicode(unsigned char c);
int unicodeToCp1252(char32_t u);

}  // namespace platform
