/*
 * Builds a row of group option buttons inside a frame and reads back which one is checked; options
 * are indexed by group number, so checkedGroup's result names the group directly.
 */
#include "deck/group_options.h"

#include "deck/card_groups.h"

using namespace platform;

namespace {

constexpr Twips kOptionStep = 1290;
constexpr Twips kOptionWidth = 1230;
constexpr Twips kOptionHeight = 255;

}  // namespace

void designGroupOptionRow(ControlArray<OptionButton>& options, Frame& frame, Twips left,
                          Twips top) {
    for (int group = 0; group < kKartengruppen; ++group) {
        OptionButton& option = options.add(group);
        option.setCaption(kKartengruppeCaptions[group]);
        option.placeIn(frame);
        // Options stand 1290 twips apart and are 1230 wide, leaving 60 between them; from left
        // 120, group 3 starts at 120 + 3 × 1290 = 3990.
        option.place(left + group * kOptionStep, top, kOptionWidth, kOptionHeight);
    }
    options[0].setValue(true);
}

int checkedGroup(const ControlArray<OptionButton>& options, int none) {
    int group = none;
    for (int index = 0; index < kKartengruppen; ++index)
        if (options[index].value()) group = index;
    return group;
}
