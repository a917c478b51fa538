// Any bytes as the heading-position file "ueberschrift.txt". What must hold:
//  - reading never fails: a position comes only from one of the first
//    fourteen lines, and only from a line that is a whole number (blanks
//    around it allowed), which it then is;
//  - the deck builder and the detail view, as they open, place exactly the
//    headings that such lines name and leave the others at their design places;
//  - "Speichern" in the heading tool writes the positions so that they read
//    back the same, and the deck builder opens with them again.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/card_columns.h"
#include "deck/frmDeckDetailInfo.h"
#include "deck/frmDeckbuilder.h"
#include "deck/frmMover.h"
#include "deck/heading_file.h"
#include "fuzz_support.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "support/driver.h"
#include "window_hosts.h"

namespace {

using fuzz::check;
using Lefts = std::array<platform::Twips, kCardColumnCount>;

bench::CountedMessages& messages = fuzz::windowHosts().messages;

Lefts leftsOf(const platform::ControlArray<platform::Label>& headings) {
    Lefts lefts{};
    for (int k = 0; k < kCardColumnCount; ++k)
        lefts[static_cast<std::size_t>(k)] = headings[k].left();
    return lefts;
}

// Where the design puts the headings of the deck builder and of the detail
// view, seen without a file.
struct DesignLefts {
    Lefts deckBuilder;
    Lefts detailView;
};

const DesignLefts& designLefts() {
    static const DesignLefts lefts = [] {
        frmDeckbuilder& deck = frmDeckbuilder::instance();
        deck.show();
        harness::click(deck.cmdDetailInfo);
        const DesignLefts design{leftsOf(deck.lblueberschrifft),
                                 leftsOf(frmDeckDetailInfo::instance().lblueberschrifft)};
        frmDeckDetailInfo::instance().unload();
        deck.unload();
        return design;
    }();
    return lefts;
}

void checkParsed(std::string_view bytes, const ReadHeadingPositions& read) {
    std::size_t position = 0;
    for (const std::optional<double>& heading : read) {
        if (position >= bytes.size()) {
            check(!heading, "a line the file lacks places nothing");
            continue;
        }
        const std::string_view line = platform::nextTextLine(bytes, position);
        if (!heading) continue;
        check(platform::isNumeric(line) && platform::toDouble(line) == *heading,
              "a position is the number its line holds");
        check(*heading == platform::intFloor(*heading), "a position is a whole number");
    }
}

// The design places with the positions the file gives.
Lefts placed(Lefts lefts, const ReadHeadingPositions& read) {
    for (std::size_t k = 0; k < lefts.size(); ++k)
        if (read[k]) lefts[k] = *read[k];
    return lefts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    designLefts();
    harness::TempProgramFolder& folder = fuzz::programFolder();
    const std::string_view input = fuzz::bytes(data, size);
    folder.write("ueberschrift.txt", input);
    const int messagesBefore = messages.shown;

    const ReadHeadingPositions read = parseHeadingFile(input);
    checkParsed(input, read);
    const Lefts expected = placed(designLefts().deckBuilder, read);

    frmDeckbuilder& deck = frmDeckbuilder::instance();
    deck.show();
    check(leftsOf(deck.lblueberschrifft) == expected,
          "the deck builder places the headings the file's valid lines name");
    harness::click(deck.cmdDetailInfo);
    frmDeckDetailInfo& detail = frmDeckDetailInfo::instance();
    check(leftsOf(detail.lblueberschrifft) == placed(designLefts().detailView, read),
          "the detail view places its headings as the deck builder");
    detail.unload();

    // The tool puts the headings back to the file's places and stores them.
    harness::click(deck.Command3);
    frmMover& mover = frmMover::instance();
    harness::click(mover.Command4);
    check(messages.shown == messagesBefore, "the positions are stored without a message");
    const std::optional<ReadHeadingPositions> stored =
        readHeadingFile(headingFilePath(folder.path()));
    check(stored.has_value(), "the stored file is read");
    for (std::size_t k = 0; k < expected.size(); ++k)
        check((*stored)[k] == expected[k], "every stored position reads back the same");
    mover.unload();
    deck.unload();
    deck.show();
    check(leftsOf(deck.lblueberschrifft) == expected, "the deck builder opens with them again");
    deck.unload();
    return 0;
}
