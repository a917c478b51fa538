/*
 * Tests how the preview closes and what it takes with it, plus some behaviour of the open preview.
 * Four ways of closing run as parameterised cases. Each must unload the preview and the status
 * window and clear bolGeladen; the inventory stays visible after picBeenden and the close box, but
 * not after cmdExit or Esc. Further tests cover Enter bringing the hidden status window back in
 * front, the up and down images moving the caret, and closing the preview while a jump or the
 * start lets messages run.
 */
#include <functional>
#include <ostream>

#include "preview_fixture.h"

using namespace harness;
using preview_test::linked;

class PreviewOpen : public PreviewTest {
  protected:
    // The fixture's SetUp loads the adventure and shows 1001 before start() opens the preview.
    void SetUp() override {
        PreviewTest::SetUp();
        start();
    }
};

namespace {

struct Closing {
    const char* what;
    std::function<void(frmVorschau&)> close;
    bool inventoryStaysOpen;
};

const Closing kClosings[] = {
    {"cmdExit", [](frmVorschau& p) { click(p.cmdExit); }, false},
    {"Esc", [](frmVorschau& p) { pressEscape(p); }, false},
    {"picBeenden", [](frmVorschau& p) { click(p.picBeenden); }, true},
    {"close_box", [](frmVorschau& p) { closeWindow(p); }, true},
};

// Google Test prints a parameter with this in failure messages, showing its name instead of the
// struct's bytes.
void PrintTo(const Closing& c, std::ostream* os) {
    *os << c.what;
}

}  // namespace

class PreviewClosing : public PreviewOpen, public ::testing::WithParamInterface<Closing> {};

TEST_P(PreviewClosing, UnloadsTheStatusWindowAndOnlyCmdExitTheInventory) {
    stati.lstStatis.addItem("fackel_inv; true");
    // The added row gives the inventory something to list. The ASSERT stops the case if the
    // inventory did not open, since the check on it below would then say nothing.
    click(preview.picRucksack);
    ASSERT_TRUE(inventory.isVisible());

    GetParam().close(preview);
    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(preview.bolGeladen);
    EXPECT_FALSE(stati.isLoaded());
    EXPECT_EQ(inventory.isVisible(), GetParam().inventoryStaysOpen);

    // Reopening shows an empty status list, so its rows did not survive the unloaded window.
    start();
    EXPECT_EQ(stati.lstStatis.listCount(), 0) << "the status variables went with the window";
}

// Each case is named after its what text, which is why those names use underscores rather than
// spaces.
INSTANTIATE_TEST_SUITE_P(Ways, PreviewClosing, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PreviewOpen, EnterShowsTheHiddenStatusWindowInFront) {
    click(stati.cmdClose);
    ASSERT_FALSE(stati.isVisible());
    focus(preview.lstAbschnitte);
    pressEnter(preview);
    EXPECT_TRUE(stati.isVisible());
    EXPECT_EQ(Application::get().activeForm(), &stati);
}

TEST_F(PreviewOpen, UpAndDownPutTheCaretAtTheStoryStartAndEnd) {
    const struct {
        const char* story;
        int afterUp, afterDown;
    } cases[] = {{"Vor dir\nein Tor.", 1, 17}, {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The story of section 1001 (record 0) is changed before show(1001), so the section shows
        // the new text.
        editor.arrAbschnitte->edit(0, [&](typAbschnitt& s) { s.Story = c.story; });
        show(1001);
        // A selection is made before each click, so the checks see the click collapse it to length
        // 0.
        preview.txtAbschnitt.userSelect(2, 3);
        click(preview.picDown);
        EXPECT_EQ(preview.txtAbschnitt.selStart(), c.afterDown);
        EXPECT_EQ(preview.txtAbschnitt.selLength(), 0);
        preview.txtAbschnitt.userSelect(2, 3);
        click(preview.picUp);
        EXPECT_EQ(preview.txtAbschnitt.selStart(), c.afterUp);
        EXPECT_EQ(preview.txtAbschnitt.selLength(), 0);
    }
}

// A section that touches both windows when its script runs: a duel relabels
// the preview's answers, the script writes a status variable.
class PreviewClosedDuringAJump : public PreviewTest {
  protected:
    std::vector<typAbschnitt> adventure() override {
        std::vector<typAbschnitt> sections = PreviewTest::adventure();
        // Section 1002 gets a player deck and a script, so a jump there touches both windows while
        // it runs.
        sections[1].Spielerdeck = "held.dec";
        sections[1].Script = "besucht = true";
        return sections;
    }
};

TEST_F(PreviewClosedDuringAJump, EndsTheJumpWithoutOpeningAnyWindowAgain) {
    start();
    // The exit click runs inside the jump's message pump. The editor still ends on the target
    // 1002, but neither window opens again and no message box appears.
    events.atNextDoEvents([this] { click(preview.cmdExit); });
    click(preview.txtAuswahlA);
    EXPECT_EQ(shownSection(), 1002);
    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(stati.isLoaded());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewClosedDuringAJump, EndsTheStartWithoutOpeningAnyWindowAgain) {
    show(1002);
    // Here the preview's close box is used while the start lets messages run.
    events.atNextDoEvents([this] { closeWindow(preview); });
    start();
    EXPECT_FALSE(preview.isLoaded());
    EXPECT_FALSE(stati.isLoaded());
}
