/*
 * Turns heading positions into the file's text and back, and reads or writes the file through the
 * platform's file calls. Reading handles each line on its own, so a bad line leaves only that
 * heading without a position. Writing goes through saveFileAtomically.
 */
#include "deck/heading_file.h"

#include <cmath>

#include "platform/atomic_save.h"
#include "platform/convert.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace {

// Far beyond any place on a form, and within what a position can hold.
constexpr double kFarthest = 1e9;

}  // namespace

std::string headingFilePath(std::string_view programFolder) {
    return std::string(programFolder) + "/ueberschrift.txt";
}

std::optional<double> headingPosition(std::string_view line) {
    const std::optional<double> value = platform::numericValue(line);
    // 840 passes; 840.5 fails as no whole number, and 2e9 fails as beyond kFarthest.
    if (!value || *value != std::floor(*value) || std::fabs(*value) > kFarthest)
        return std::nullopt;
    return *value;
}

ReadHeadingPositions parseHeadingFile(std::string_view bytes) {
    ReadHeadingPositions positions{};
    std::size_t position = 0;
    for (std::optional<double>& heading : positions) {
        // A file that ends early leaves the remaining headings empty: two lines give positions 0
        // and 1 only.
        if (position >= bytes.size()) break;
        heading = headingPosition(platform::nextTextLine(bytes, position));
    }
    return positions;
}

std::optional<ReadHeadingPositions> readHeadingFile(std::string_view path) {
    if (!platform::fileExists(path)) return std::nullopt;
    try {
        return parseHeadingFile(platform::readFileBytes(path, kHeadingFileBound));
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

std::string headingFileText(const HeadingPositions& positions) {
    std::string text;
    // llround rounds halves away from zero: 839.6 becomes 840 and -19.5 becomes -20.
    for (const double position : positions) text += platform::str(std::llround(position)) + "\r\n";
    return text;
}

void writeHeadingFile(std::string_view path, const HeadingPositions& positions) {
    platform::saveFileAtomically(path, headingFileText(positions));
}
