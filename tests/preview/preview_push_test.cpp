/*
 * Checks which link images and texts the preview shows for a section the editor pushes into it. A
 * parameterised suite appends a section 1006, built from one Links row, to the fixture's
 * adventure. It then starts the preview, shows 1006 and compares the six link images' visibility
 * with that row's flags. A second fixture edits section 1004's texts before the start and expects
 * each line feed in the story to reach the preview with a carriage return in front.
 */
#include <ostream>

#include "preview_fixture.h"

using namespace harness;
using preview_test::linked;

namespace {

// A section's links and deck, and which of the preview's link images show.
struct Links {
    const char* what;
    // Passed to linked() as the answer targets. In the rows, "0", "" and "0.5" hide an answer's
    // image, while "1" shows it and so does "9999", though no section 9999 exists.
    std::vector<std::string> targets;  // A, B, C
    // The Weiter target. "0.5" still shows the Weiter image, while "Ende" shows only the end image
    // and lower-case "ende" shows nothing at all.
    std::string weiter;
    std::string deck;
    // Expected visibility, in this order, of imgWeiter, imgA, imgB, imgC, imgDuell and imgBeenden,
    // as the test compares them.
    bool weiterShows, aShows, bShows, cShows, duelShows, endShows;
};

// A deck such as "held.dec" shows the duel image and hides A to C even though their targets are
// set, and Weiter still shows. A deck of "0" counts as no deck, so the answers show as usual.
const Links kLinks[] = {
    {"answers_of_1_or_more", {"1002", "0", ""}, "1005", "", true, true, false, false, false, false},
    {"target_without_a_section",
     {"9999", "1", "0.5"},
     "0",
     "",
     false,
     true,
     true,
     false,
     false,
     false},
    {"weiter_above_0_is_not_cut",
     {"0", "0", "0"},
     "0.5",
     "",
     true,
     false,
     false,
     false,
     false,
     false},
    {"weiter_Ende", {"0", "0", "0"}, "Ende", "", false, false, false, false, false, true},
    {"weiter_ende_lower_case",
     {"0", "0", "0"},
     "ende",
     "",
     false,
     false,
     false,
     false,
     false,
     false},
    {"duel_hides_the_answers",
     {"1002", "1003", "1004"},
     "1005",
     "held.dec",
     true,
     false,
     false,
     false,
     true,
     false},
    {"deck_0_is_no_duel",
     {"1002", "1003", "1004"},
     "0",
     "0",
     false,
     true,
     true,
     true,
     false,
     false},
};

// Found by gtest through argument-dependent lookup, so a failing parameter prints as its what
// label instead of raw bytes.
void PrintTo(const Links& c, std::ostream* os) {
    *os << c.what;
}

}  // namespace

class PreviewPush : public PreviewTest, public ::testing::WithParamInterface<Links> {
  protected:
    // Each parameter row changes only this probe section 1006; the fixture's other sections stay
    // as the base adventure has them. The deck is set on the record after linked() builds it.
    std::vector<typAbschnitt> adventure() override {
        std::vector<typAbschnitt> sections = PreviewTest::adventure();
        typAbschnitt probe = linked(1006, "Probe", GetParam().targets, GetParam().weiter);
        probe.Spielerdeck = GetParam().deck;
        sections.push_back(probe);
        return sections;
    }
};

// start() must come before show(1006), because PreviewStart shows that the editor writes into the
// preview only while it is open.
TEST_P(PreviewPush, ShowsTheLinkImagesOfTheSectionsLinks) {
    start();
    show(1006);
    const Links& links = GetParam();
    EXPECT_EQ(preview.imgWeiter.visible(), links.weiterShows);
    EXPECT_EQ(preview.imgA.visible(), links.aShows);
    EXPECT_EQ(preview.imgB.visible(), links.bShows);
    EXPECT_EQ(preview.imgC.visible(), links.cShows);
    EXPECT_EQ(preview.imgDuell.visible(), links.duelShows);
    EXPECT_EQ(preview.imgBeenden.visible(), links.endShows);
}

// The generated test names come from each row's what. Every what must therefore be unique and hold
// only letters, digits and underscores, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(Sections, PreviewPush, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.what); });

using PreviewPushTexts = PreviewTest;

TEST_F(PreviewPushTexts, WritesTheTextsWithEveryLineFeedAsCrLf) {
    // Guards the row index passed to edit(): if row 3 were not section 1004, the edit would change
    // a different section.
    ASSERT_EQ(editor.arrAbschnitte->at(3).Nummer, 1004);
    editor.arrAbschnitte->edit(3, [](typAbschnitt& hall) {
        hall.Story = "eins\nzwei\r\ndrei";
        hall.AuswahlA = "a";
        hall.AuswahlD = "d";
    });
    start();
    show(1004);
    EXPECT_EQ(preview.lblUeberschrift.caption(), "Halle");
    // A bare "\n" becomes "\r\n", and an existing "\r\n" becomes "\r\r\n". Every line feed gets a
    // carriage return in front, whatever precedes it.
    EXPECT_EQ(preview.txtAbschnitt.text(), "eins\r\nzwei\r\r\ndrei");
    EXPECT_EQ(preview.txtAuswahlA.text(), "a");
    EXPECT_EQ(preview.txtAuswahlB.text(), "");
    EXPECT_EQ(preview.txtAuswahlD.text(), "d");
}
