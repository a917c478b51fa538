#include "platform/collation.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Every byte sorts as one or two collation elements. The primary weight orders the
// classes control characters and blank < punctuation and symbols < digits < letters
// and ignores case and accents; the secondary weight tells an accented letter from
// its base letter and only counts when the primary weights are all equal.
enum Accent : uint8_t {
    None,
    Acute,
    Grave,
    Circumflex,
    Diaeresis,
    Tilde,
    Ring,
    Cedilla,
    Caron,
    OtherMark,  // ð, ø, ƒ, ª, º, the no-break space
    Ligature,   // ß, æ, œ: written out as two letters
    Superscript,
};

struct Element {
    uint16_t primary = 0;
    uint16_t expansion = 0;  // the primary weight of a second element, 0 when none
    uint8_t secondary = None;
};

constexpr uint16_t kBlank = 64;
constexpr uint16_t kFirstSymbol = 100;
constexpr uint16_t kFirstDigit = 400;
constexpr uint16_t kFirstLetter = 500;

constexpr uint16_t letter(char c) {
    return uint16_t(kFirstLetter + (c - 'a'));
}
constexpr uint16_t kThorn = letter('z') + 1;
constexpr uint16_t kMicro = letter('z') + 2;

constexpr bool isControl(int c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

struct LetterCode {
    unsigned char upper;
    unsigned char lower;  // 0 when the letter has no lower-case partner
    char base;
    Accent accent;
};

// Windows-1252 letters beyond ASCII (ß, æ, œ, þ apart).
constexpr LetterCode kAccentedLetters[] = {
    {0xC0, 0xE0, 'a', Grave},      {0xC1, 0xE1, 'a', Acute},      {0xC2, 0xE2, 'a', Circumflex},
    {0xC3, 0xE3, 'a', Tilde},      {0xC4, 0xE4, 'a', Diaeresis},  {0xC5, 0xE5, 'a', Ring},
    {0xC7, 0xE7, 'c', Cedilla},    {0xC8, 0xE8, 'e', Grave},      {0xC9, 0xE9, 'e', Acute},
    {0xCA, 0xEA, 'e', Circumflex}, {0xCB, 0xEB, 'e', Diaeresis},  {0xCC, 0xEC, 'i', Grave},
    {0xCD, 0xED, 'i', Acute},      {0xCE, 0xEE, 'i', Circumflex}, {0xCF, 0xEF, 'i', Diaeresis},
    {0xD0, 0xF0, 'd', OtherMark},  {0xD1, 0xF1, 'n', Tilde},      {0xD2, 0xF2, 'o', Grave},
    {0xD3, 0xF3, 'o', Acute},      {0xD4, 0xF4, 'o', Circumflex}, {0xD5, 0xF5, 'o', Tilde},
    {0xD6, 0xF6, 'o', Diaeresis},  {0xD8, 0xF8, 'o', OtherMark},  {0xD9, 0xF9, 'u', Grave},
    {0xDA, 0xFA, 'u', Acute},      {0xDB, 0xFB, 'u', Circumflex}, {0xDC, 0xFC, 'u', Diaeresis},
    {0xDD, 0xFD, 'y', Acute},      {0x9F, 0xFF, 'y', Diaeresis},  {0x8A, 0x9A, 's', Caron},
    {0x8E, 0x9E, 'z', Caron},      {0x83, 0, 'f', OtherMark},     {0xAA, 0, 'a', OtherMark},
    {0xBA, 0, 'o', OtherMark},
};

constexpr std::array<Element, 256> makeElements() {
    std::array<Element, 256> e{};
    bool assigned[256] = {};
    auto set = [&](int c, uint16_t primary, Accent accent, uint16_t expansion = 0) {
        e[c] = Element{primary, expansion, accent};
        assigned[c] = true;
    };

    uint16_t control = 1;
    for (int c = 0; c < 256; ++c) {
        if (isControl(c)) set(c, control++, None);
    }
    set(' ', kBlank, None);
    set(0xA0, kBlank, OtherMark);

    for (int d = 0; d <= 9; ++d) set('0' + d, uint16_t(kFirstDigit + d), None);
    set(0xB9, kFirstDigit + 1, Superscript);
    set(0xB2, kFirstDigit + 2, Superscript);
    set(0xB3, kFirstDigit + 3, Superscript);

    for (char c = 'a'; c <= 'z'; ++c) {
        set(c, letter(c), None);
        set(c - 32, letter(c), None);
    }
    for (const LetterCode& l : kAccentedLetters) {
        set(l.upper, letter(l.base), l.accent);
        if (l.lower) set(l.lower, letter(l.base), l.accent);
    }
    set(0xDF, letter('s'), Ligature, letter('s'));  // ß
    set(0xC6, letter('a'), Ligature, letter('e'));  // Æ
    set(0xE6, letter('a'), Ligature, letter('e'));  // æ
    set(0x8C, letter('o'), Ligature, letter('e'));  // Œ
    set(0x9C, letter('o'), Ligature, letter('e'));  // œ
    set(0xDE, kThorn, None);
    set(0xFE, kThorn, None);
    set(0xB5, kMicro, None);

    uint16_t symbol = kFirstSymbol;
    for (int c = 0; c < 256; ++c) {
        if (!assigned[c]) set(c, symbol++, None);
    }
    if (symbol > kFirstDigit) throw "symbol weights run into the digits";
    return e;
}

constexpr std::array<Element, 256> kElements = makeElements();

// Walks a text element by element, spelling out ligatures as two elements.
class ElementCursor {
  public:
    explicit ElementCursor(std::string_view s) : next_(s.data()), end_(s.data() + s.size()) {}

    bool next(uint16_t& primary, uint8_t& secondary) {
        if (pending_) {
            primary = pending_;
            secondary = Ligature;
            pending_ = 0;
            return true;
        }
        if (next_ == end_) return false;
        const Element& e = kElements[static_cast<unsigned char>(*next_++)];
        primary = e.primary;
        secondary = e.secondary;
        pending_ = e.expansion;
        return true;
    }

  private:
    const char* next_;
    const char* end_;
    uint16_t pending_ = 0;
};

}  // namespace

// The primary weights, two bytes each, high byte first (never both zero),
// then a zero weight ending them, then the secondary weights: a text before
// every longer text it begins, the secondary weights counting only between
// texts whose primary weights are all equal.
bool appendListSortKey(std::string& keys, std::string_view text, std::size_t mostElements) {
    ElementCursor cursor(text);
    uint16_t primary = 0;
    uint8_t secondary = None;
    for (std::size_t element = 0; cursor.next(primary, secondary); ++element) {
        if (element == mostElements) return false;
        keys += static_cast<char>(primary >> 8);
        keys += static_cast<char>(primary & 0xFF);
    }
    keys.append(2, '\0');
    for (ElementCursor again(text); again.next(primary, secondary);)
        keys += static_cast<char>(secondary);
    return true;
}

std::string listSortKey(std::string_view text) {
    std::string key;
    appendListSortKey(key, text, std::string_view::npos);
    return key;
}

int compareListText(std::string_view a, std::string_view b) {
    ElementCursor ca(a);
    ElementCursor cb(b);
    int secondary = 0;
    for (;;) {
        uint16_t pa, pb;
        uint8_t sa, sb;
        const bool hasA = ca.next(pa, sa);
        const bool hasB = cb.next(pb, sb);
        if (!hasA || !hasB) {
            if (hasA) return 1;
            if (hasB) return -1;
            return secondary;
        }
        if (pa != pb) return pa < pb ? -1 : 1;
        if (secondary == 0 && sa != sb) secondary = sa < sb ? -1 : 1;
    }
}

}  // namespace platform
