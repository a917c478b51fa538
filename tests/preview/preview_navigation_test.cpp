/*
 * Tests following links in the open preview. Answers, images, Weiter and the duel each run as a
 * parameterised case with the section it must show and the history rows afterwards. Further tests
 * cover the duel's message box, repeated visits, targets that no row bears or that are not
 * numbers, duplicate rows, following history rows, and a click made while a jump lets messages
 * run. The last test checks that the start and every jump run the reached section's script. SetUp
 * opens the preview, so each test starts at 1001 with "1001" as its only history row.
 */
#include <functional>
#include <ostream>

#include "platform/runtime_error.h"
#include "preview_fixture.h"

using namespace harness;

class PreviewNavigation : public PreviewTest {
  protected:
    void SetUp() override {
        PreviewTest::SetUp();
        start();
    }
};

namespace {

// One way of following a link from section 1001, and where it leads.
struct Link {
    const char* what;
    std::function<void(frmVorschau&, ScriptedMessageBoxes&)> act;
    int shown;
    std::vector<std::string> history;
};

// Answers and images A to D add the target to the history; Weiter and the duel don't. C targets
// "0", so it stays on 1001. A duel answered Yes leads to A's target 1002, and No to B's 1003.
const Link kLinks[] = {
    {"answer_A", [](auto& p, auto&) { click(p.txtAuswahlA); }, 1002, {"1001", "1002"}},
    {"answer_B", [](auto& p, auto&) { click(p.txtAuswahlB); }, 1003, {"1001", "1003"}},
    {"answer_C_of_0", [](auto& p, auto&) { click(p.txtAuswahlC); }, 1001, {"1001"}},
    {"answer_D", [](auto& p, auto&) { click(p.txtAuswahlD); }, 1004, {"1001", "1004"}},
    {"image_A", [](auto& p, auto&) { click(p.imgA); }, 1002, {"1001", "1002"}},
    {"image_B", [](auto& p, auto&) { click(p.imgB); }, 1003, {"1001", "1003"}},
    {"image_C_of_0", [](auto& p, auto&) { click(p.imgC); }, 1001, {"1001"}},
    {"Weiter", [](auto& p, auto&) { click(p.imgWeiter); }, 1005, {"1001"}},
    {"duel_won",
     [](auto& p, auto& m) {
         m.answer(MsgResult::Yes);
         click(p.imgDuell);
     },
     1002,
     {"1001"}},
    {"duel_lost",
     [](auto& p, auto& m) {
         m.answer(MsgResult::No);
         click(p.imgDuell);
     },
     1003,
     {"1001"}},
};

void PrintTo(const Link& c, std::ostream* os) {
    *os << c.what;
}

}  // namespace

class PreviewLink : public PreviewNavigation, public ::testing::WithParamInterface<Link> {};

TEST_P(PreviewLink, FollowsItsTargetAndOnlyAnswersAddToTheHistory) {
    // act receives the message boxes so the duel cases can script the answer before the click.
    GetParam().act(preview, messages);
    EXPECT_EQ(shownSection(), GetParam().shown);
    EXPECT_EQ(history(), GetParam().history);
    if (GetParam().shown != 1001) {
        // The start already counts one DoEvents call, as the test with no jump shows, so 2 means
        // the jump ran exactly one.
        EXPECT_EQ(events.calls(), 2) << "the jump let messages run";
    }
}

INSTANTIATE_TEST_SUITE_P(Links, PreviewLink, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PreviewNavigation, TheDuelQuestionHasNoIconAndNoCaptionOfItsOwn) {
    messages.answer(MsgResult::Yes);
    click(preview.imgDuell);
    ASSERT_EQ(messages.shown().size(), 1u);
    const MessageBoxRequest& question = messages.shown().front();
    EXPECT_EQ(question.prompt, "Als Sieg fortsetzen?");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::None);
    EXPECT_EQ(question.title, "quelAbenteuer");
}

TEST_F(PreviewNavigation, EveryVisitByAnAnswerStandsInTheHistory) {
    // Each answer adds a row. Picking history row 0 adds none, and answering A again adds 1002 a
    // second time.
    click(preview.txtAuswahlA);  // 1002
    click(preview.txtAuswahlB);  // 1004
    select(preview.lstAbschnitte, 0);
    EXPECT_EQ(shownSection(), 1001);
    click(preview.txtAuswahlA);
    EXPECT_EQ(history(), (std::vector<std::string>{"1001", "1002", "1004", "1002"}));
    EXPECT_EQ(shownSection(), 1002);
}

TEST_F(PreviewNavigation, ATargetThatNoRowBearsChangesNothing) {
    // cboA still shows 1002 but no editor row bears it, so nothing jumps. Only the start's
    // DoEvents call is counted.
    editor.lstKnoten.removeItem(rowOf(1002));  // its row is gone, cboA still shows it
    click(preview.txtAuswahlA);
    EXPECT_EQ(shownSection(), 1001);
    EXPECT_EQ(history(), (std::vector<std::string>{"1001"}));
    EXPECT_EQ(events.calls(), 1);
}

TEST_F(PreviewNavigation, OfTwoRowsWithTheSameNumberTheFirstIsTheTarget) {
    // The extra row also begins with "1002"; the click must select the first of the two rows
    // found.
    editor.lstKnoten.addItem("1002 Doppel");
    std::vector<int> rows;
    for (int row = 0; row < editor.lstKnoten.listCount(); ++row)
        if (left(editor.lstKnoten.list(row), 4) == "1002") rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    click(preview.imgA);
    EXPECT_EQ(editor.lstKnoten.listIndex(), rows.front());
}

TEST_F(PreviewNavigation, AClickOnALinkThatIsNoNumberEndsQuietly) {
    // An empty text and "Ende" are both not numbers. A click ends quietly, with no jump, no
    // history row and no message.
    editor.cboA.setListIndex(-1);  // no entry: the empty text
    editor.cboWeiter.setText("Ende");
    click(preview.txtAuswahlA);
    click(preview.imgA);
    click(preview.imgWeiter);
    EXPECT_EQ(shownSection(), 1001);
    EXPECT_EQ(history(), (std::vector<std::string>{"1001"}));
    EXPECT_TRUE(messages.shown().empty());

    // Called by the script interpreter, the operation passes the error on.
    try {
        // Calling the operation directly, as the script interpreter does, raises TypeMismatch
        // instead of ending quietly.
        preview.imgWeiter_Click();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), err::TypeMismatch);
    }
}

TEST_F(PreviewNavigation, AHistoryRowIsFollowedAsItStandsWithoutANewRow) {
    click(preview.txtAuswahlA);
    // Following a history row jumps to that section without adding a row.
    select(preview.lstAbschnitte, 0);
    EXPECT_EQ(shownSection(), 1001);
    EXPECT_EQ(history(), (std::vector<std::string>{"1001", "1002"}));

    // No editor row bears "0", so picking it changes nothing. Clearing the history selection
    // doesn't jump either.
    preview.lstAbschnitte.addItem("0");
    select(preview.lstAbschnitte, 2);  // no row bears it
    EXPECT_EQ(shownSection(), 1001);
    preview.lstAbschnitte.setListIndex(-1);
    EXPECT_EQ(shownSection(), 1001);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewNavigation, AClickDuringAJumpsMessagesJumpsThere) {
    // The click runs inside the jump's message pump, after 1002 is shown. It follows 1002's B
    // target, so both jumps enter the history and the heading is 1004's.
    events.atNextDoEvents([this] { click(preview.txtAuswahlB); });  // 1002's B leads to 1004
    click(preview.txtAuswahlA);
    EXPECT_EQ(shownSection(), 1004);
    EXPECT_EQ(history(), (std::vector<std::string>{"1001", "1002", "1004"}));
    EXPECT_EQ(preview.lblUeberschrift.caption(), "Halle");
}

// Sections whose scripts leave a mark in the status list when they run.
class PreviewScripts : public PreviewTest {
  protected:
    std::vector<typAbschnitt> adventure() override {
        std::vector<typAbschnitt> sections = PreviewTest::adventure();
        // Each script sets a variable, which shows up in the status list as a row such as "tor;
        // true".
        sections[0].Script = "tor = true";
        sections[1].Script = "hof = true";
        return sections;
    }
    std::vector<std::string> statusRows() {
        std::vector<std::string> rows;
        for (int row = 0; row < stati.lstStatis.listCount(); ++row)
            rows.push_back(stati.lstStatis.list(row));
        return rows;
    }
};

TEST_F(PreviewScripts, TheStartAndEveryJumpRunTheScriptOfTheSectionReached) {
    start();
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"tor; true"}));
    click(preview.txtAuswahlA);
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"tor; true", "hof; true"}));

    // The status list is cleared so the next check shows that following the history row ran 1001's
    // script again.
    stati.lstStatis.clear();
    select(preview.lstAbschnitte, 0);
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"tor; true"}));
    show(1002);  // a selection made in the editor runs no script
    EXPECT_EQ(statusRows(), (std::vector<std::string>{"tor; true"}));
}
