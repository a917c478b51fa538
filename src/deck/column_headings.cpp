/*
 * Lays out the heading labels of the card columns and loads or saves their left positions in the
 * heading file of the program folder. It also runs a column sort with an hourglass pointer, for a
 * plain vector of lines or for the catalogue. Overloading picks the sort: sortCardLines for a
 * vector, and sortByField for a CatalogueLines so that its decoded parts move with the lines.
 */
#include "deck/column_headings.h"

#include <optional>
#include <string>

#include "deck/card_sort.h"
#include "deck/heading_file.h"
#include "platform/filesystem.h"

using namespace platform;

namespace {

constexpr Twips kHeadingHeight = 195;
// Courier New 8.25 is 7 pixels a character.
constexpr Twips kCharacterWidth = 7 * kTwipsPerPixel;

// The form's mouse pointer for as long as it lives, then the default one.
class PointerWhile {
  public:
    // The pointer changes when the guard is built and goes back to the default in the destructor,
    // even if the sort or the refill throws. Copying is deleted so that the reset happens only
    // once.
    PointerWhile(Form& form, MousePointer pointer) : form_(form) { form_.setMousePointer(pointer); }
    ~PointerWhile() { form_.setMousePointer(MousePointer::Default); }
    PointerWhile(const PointerWhile&) = delete;
    PointerWhile& operator=(const PointerWhile&) = delete;

  private:
    Form& form_;
};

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
        // Each label is as wide as its caption in the monospaced font. A 5-character caption, for
        // example, gets 5 × 7 pixels, converted to twips.
        heading.place(lefts[k], top, static_cast<Twips>(caption.size()) * kCharacterWidth,
                      kHeadingHeight);
    }
}

void readHeadingPositions(ControlArray<Label>& headings) {
    const std::optional<ReadHeadingPositions> read =
        readHeadingFile(headingFilePath(programFolder()));
    // When the file is missing or unreadable, nothing comes back and every heading keeps its
    // designed place.
    if (!read) return;
    for (int k = 0; k < kCardColumnCount; ++k)
        if (const std::optional<double> left = (*read)[static_cast<std::size_t>(k)])
            headings[k].setLeft(*left);
}

void writeHeadingPositions(const ControlArray<Label>& headings) {
    // Every slot is overwritten from the labels before the file is written.
    HeadingPositions lefts{};
    for (int k = 0; k < kCardColumnCount; ++k)
        lefts[static_cast<std::size_t>(k)] = headings[k].left();
    writeHeadingFile(headingFilePath(programFolder()), lefts);
}

namespace {

void sortLines(std::vector<std::string>& lines, int field) {
    sortCardLines(lines, field);
}
void sortLines(CatalogueLines& lines, int field) {
    lines.sortByField(field);
}

template <class Lines>
void sortWithHourglass(Form& form, Lines& lines, int field, const std::function<void()>& refill) {
    // The hourglass stays on through the refill as well as the sort, and is reset when this scope
    // ends.
    PointerWhile hourglass(form, MousePointer::Hourglass);
    sortLines(lines, field);
    refill();
}

}  // namespace

void sortCardList(Form& form, std::vector<std::string>& lines, int field,
                  const std::function<void()>& refill) {
    sortWithHourglass(form, lines, field, refill);
}

void sortCardList(Form& form, CatalogueLines& lines, int field,
                  const std::function<void()>& refill) {
    sortWithHourglass(form, lines, field, refill);
}
