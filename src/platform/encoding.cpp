#include "platform/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// Code points of 0x80..0x9F; the five unassigned bytes keep their C1 code point.
constexpr char32_t kHighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char32_t unicodeOf(unsigned c) {
    return c >= 0x80 && c < 0xA0 ? kHighControlRange[c - 0x80] : char32_t(c);
}

// The UTF-8 form of every byte, ready to append.
struct Utf8Form {
    char bytes[3];
    uint8_t length;
};

constexpr Utf8Form encodeUtf8(char32_t u) {
    Utf8Form f{};
    if (u < 0x80) {
        f.bytes[0] = char(u);
        f.length = 1;
    } else if (u < 0x800) {
        f.bytes[0] = char(0xC0 | (u >> 6));
        f.bytes[1] = char(0x80 | (u & 0x3F));
        f.length = 2;
    } else {
        f.bytes[0] = char(0xE0 | (u >> 12));
        f.bytes[1] = char(0x80 | ((u >> 6) & 0x3F));
        f.bytes[2] = char(0x80 | (u & 0x3F));
        f.length = 3;
    }
    return f;
}

constexpr std::array<Utf8Form, 256> kUtf8Forms = [] {
    std::array<Utf8Form, 256> forms{};
    for (unsigned c = 0; c < 256; ++c) forms[c] = encodeUtf8(unicodeOf(c));
    return forms;
}();

// The byte of a code point of 0x100 and above, or -1.
int byteOfWideCodePoint(char32_t u) {
    // Every Windows-1252 character above U+00FF lies in U+0152..U+2122.
    if (u < 0x152 || u > 0x2122) return -1;
    for (unsigned i = 0; i < 32; ++i) {
        if (kHighControlRange[i] == u) return int(0x80 + i);
    }
    return -1;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one UTF-8 character at s[i]; returns its length, 0 when the bytes are invalid.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& u) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t length;
    char32_t min;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, u = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, u = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, u = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(next)) return 0;
        u = (u << 6) | (next & 0x3F);
    }
    if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
    return length;
}

// Gives each character of UTF-8 text its Windows-1252 byte, where it has one
// and `takes` the byte; the bytes of any other character, and each byte that
// is no UTF-8, go to `foreign`.
template <class Takes, class Foreign>
std::string toCp1252(std::string_view utf8, Takes takes, Foreign foreign) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(char(c));
            ++i;
            continue;
        }
        char32_t u = 0;
        const std::size_t length = decodeUtf8(utf8, i, u);
        const int byte = length == 0 ? -1 : unicodeToCp1252(u);
        const std::size_t taken = std::max<std::size_t>(length, 1);
        if (byte >= 0 && takes(char(byte)))
            out.push_back(char(byte));
        else
            foreign(out, utf8.substr(i, taken));
        i += taken;
    }
    return out;
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char c) {
    return unicodeOf(c);
}

int unicodeToCp1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    if (u < 0xA0) {
        // Only the unassigned bytes keep their C1 code point.
        const int c = int(u);
        return kHighControlRange[c - 0x80] == u ? c : -1;
    }
    return byteOfWideCodePoint(u);
}

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::size_t length = 0;
    for (char c : cp1252) length += kUtf8Forms[static_cast<unsigned char>(c)].length;
    if (length == cp1252.size()) return std::string(cp1252);
    std::string out(length, '\0');
    char* p = out.data();
    for (char c : cp1252) {
        const Utf8Form& f = kUtf8Forms[static_cast<unsigned char>(c)];
        for (uint8_t k = 0; k < f.length; ++k) *p++ = f.bytes[k];
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    return toCp1252(
        utf8, [](char) { return true; },
        [](std::string& out, std::string_view) { out.push_back('?'); });
}

std::string nativeNameToText(std::string_view native) {
    return toCp1252(
        native, [](char byte) { return byte != kForeignByte; },
        [](std::string& out, std::string_view bytes) {
            for (char byte : bytes) {
                out.push_back(kForeignByte);
                out.push_back(byte);
            }
        });
}

std::string textToNativeName(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t plain = 0;
    for (std::size_t marker = text.find(kForeignByte);
         marker != std::string_view::npos && marker + 1 < text.size();
         marker = text.find(kForeignByte, plain)) {
        out += cp1252ToUtf8(text.substr(plain, marker - plain));
        out.push_back(text[marker + 1]);
        plain = marker + 2;
    }
    out += cp1252ToUtf8(text.substr(plain));
    return out;
}

}  // namespace platform
