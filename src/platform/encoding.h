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

// File names between the system (UTF-8 bytes, or any bytes at all) and the
// program's Windows-1252 text, without loss: a character that Windows-1252
// holds becomes its byte; every other byte of the name becomes kForeignByte
// followed by that byte. kForeignByte is no character of Windows-1252, so the
// text of a name maps back to exactly its bytes, and two names never share a text.
inline constexpr char kForeignByte = '\x81';
std::string nativeNameToText(std::string_view native);
std::string textToNativeName(std::string_view text);

}  // namespace platform
