// The platform layer's text work on any bytes: the line reader, the line
// transform and the numeric test and conversions.
//  - Lines: a line ends at CR or CR LF, a lone LF stays in it; the lines and
//    their ends give back the bytes read, and every byte is read once.
//  - Transform: keeps the length and every byte that is no ASCII letter, and
//    is its own inverse.
//  - Numbers, on the input and on each of its lines: a text that passes the
//    numeric test converts or overflows (error 6), any other text is error 13;
//    a whole number in range converts to itself.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/convert.h"
#include "platform/runtime_error.h"
#include "platform/textfile.h"
#include "shell/modMain.h"

namespace {

using fuzz::check;

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void checkTransform(std::string_view text) {
    const std::string once = fctZeileUmwandeln(text);
    check(once.size() == text.size(), "the transform keeps the length");
    for (std::size_t i = 0; i < text.size(); ++i)
        check(isAsciiLetter(text[i]) ? isAsciiLetter(once[i]) && once[i] != text[i]
                                     : once[i] == text[i],
              "the transform changes exactly the ASCII letters");
    check(fctZeileUmwandeln(once) == text, "the transform is its own inverse");
}

// Runs a conversion; the error number it raised, or 0.
template <class Conversion>
int errorOf(Conversion convert) {
    try {
        convert();
        return 0;
    } catch (const platform::RuntimeError& error) {
        return error.number();
    }
}

void checkNumbers(std::string_view text) {
    const bool numeric = platform::isNumeric(text);
    double value = 0;
    const int asDouble = errorOf([&] { value = platform::toDouble(text); });
    check(numeric ? asDouble == 0 || asDouble == platform::err::Overflow
                  : asDouble == platform::err::TypeMismatch,
          "a number converts or overflows, anything else is error 13");
    for (const int error :
         {errorOf([&] { platform::toInt16(text); }), errorOf([&] { platform::toInt32(text); })}) {
        check(
            error == 0 || error == platform::err::TypeMismatch || error == platform::err::Overflow,
            "integer conversions fail with error 13 or 6");
        check(numeric || error == platform::err::TypeMismatch, "no number is error 13");
    }
    const int asBool = errorOf([&] { platform::toBool(text); });
    check(numeric ? asBool == asDouble : asBool == 0 || asBool == platform::err::TypeMismatch,
          "a number is a truth value when it converts; toBool fails with error 13 else");
    if (asDouble != 0) return;
    const double floor = platform::intFloor(value);
    check(floor == value || (floor < value && floor + 1 > value), "intFloor is the floor");
    if (floor == value && std::fabs(value) <= 2147483647.0) {
        int32_t whole = 0;
        check(errorOf([&] { whole = platform::toInt32(value); }) == 0 && whole == value,
              "a whole number in range converts to itself");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytes(data, size);
    harness::TempProgramFolder& folder = fuzz::programFolder();
    folder.write("zeilen.txt", input);

    platform::TextFileReader reader(folder.path("zeilen.txt"), platform::FileSizeBound{16});
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    check(errorOf([&] { reader.readLine(); }) == platform::err::InputPastEnd,
          "reading past the end is error 62");

    // Put together again: each line, then CR LF where the input has it, else CR.
    std::string rebuilt;
    for (const std::string& line : lines) {
        check(line.find('\r') == std::string::npos, "no line holds a CR");
        rebuilt += line;
        if (rebuilt.size() < input.size()) {
            check(input[rebuilt.size()] == '\r', "a line ends at a CR");
            rebuilt += '\r';
            if (rebuilt.size() < input.size() && input[rebuilt.size()] == '\n') rebuilt += '\n';
        }
    }
    check(rebuilt == input, "the lines and their ends are the bytes read");

    checkTransform(input);
    checkNumbers(input);
    for (const std::string& line : lines) checkNumbers(line);
    return 0;
}
