#include "deck/column_headings.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/convert.h"
#include "platform/filesystem.h"
#include "platform/runtime_error.h"
#include "platform/textfile.h"

using namespace platform;

namespace {

constexpr Twips kHeadingHeight = 195;
// Courier New 8.25 is 7 pixels a character.
constexpr Twips kCharacterWidth = 7 * kTwipsPerPixel;
// Far beyond any place on a form, and within what a position can hold.
constexpr double kFarthest = 1e9;

std::string headingFile() {
    return programFolder() + "/ueberschrift.txt";
}

}  // namespace

void designColumnHeadings(ControlArray<Label>& headings, Frame& frame, const HeadingLefts& lefts,
                          Twips top) {
    for (int k = 0; k < kCardColumnCount; ++k) {
        Label& heading = headings.add(k);
        const std::string caption = kCardColumns[k].caption;
        heading.setCaption(caption);
        heading.setFont({"Courier New", 8.25});
        heading.setWordWrap(false);
        heading.placeIn(frame);
        heading.place(lefts[k], top, static_cast<Twips>(caption.size()) * kCharacterWidth,
                      kHeadingHeight);
    }
}

std::optional<Twips> headingPosition(std::string_view line) {
    if (!isNumeric(line)) return std::nullopt;
    double value = 0;
    try {
        value = toDouble(line);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    if (value != std::floor(value) || std::fabs(value) > kFarthest) return std::nullopt;
    return value;
}

void readHeadingPositions(ControlArray<Label>& headings) {
    const std::string path = headingFile();
    if (!fileExists(path)) return;
    std::vector<std::string> lines;
    try {
        TextFileReader file(path);
        while (!file.atEnd() && lines.size() < kCardColumnCount) lines.push_back(file.readLine());
    } catch (const RuntimeError&) {
        return;  // unreadable: the headings keep their places
    }
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (const std::optional<Twips> left = headingPosition(lines[k]))
            headings[static_cast<int>(k)].setLeft(*left);
}
