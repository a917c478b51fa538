// The heading tool "Mover": it moves the deck builder's column headings 10
// twips a click and stores their positions in "ueberschrift.txt", which the
// deck builder, the tool and the deck detail view read when they load.
#include <cerrno>
#include <filesystem>

#include "deck/frmDeckDetailInfo.h"
#include "deck/frmMover.h"
#include "deck_fixture.h"
#include "platform/filesystem.h"
#include "support/file_faults.h"

using namespace harness;

namespace {

const std::vector<Twips> kBuilderLefts = {60,   840,  3450, 4320,  5100,  5985,  6780,
                                          7590, 8490, 9300, 10170, 11010, 11790, 12555};
const std::vector<Twips> kViewLefts = {105,  885,  3495, 4365,  5145,  6030,  6825,
                                       7635, 8535, 9345, 10215, 11055, 11835, 12600};

std::vector<Twips> leftsOf(const ControlArray<Label>& headings) {
    std::vector<Twips> lefts;
    for (int k = 0; k < 14; ++k) lefts.push_back(headings[k].left());
    return lefts;
}

// The file's text for these positions.
std::string fileOf(const std::vector<Twips>& lefts) {
    std::string text;
    for (const Twips left : lefts) text += platform::str(static_cast<long long>(left)) + "\r\n";
    return text;
}

}  // namespace

class HeadingTool : public DeckTest {
  protected:
    // Opens the deck builder and, through "&M", the tool.
    void openBoth() {
        open();
        click(deck.Command3);
        ASSERT_TRUE(mover.isVisible());
    }
    // Chooses the heading and presses the buttons: '<' for "<-", '>' for "->".
    void move(const std::string& heading, std::string_view presses) {
        type(mover.Combo1, heading);
        for (const char press : presses) click(press == '<' ? mover.Command2 : mover.Command3);
    }
    void removeFile() { std::filesystem::remove(nativePath(folder.path("ueberschrift.txt"))); }

    frmMover& mover = frmMover::instance();
};

TEST_F(HeadingTool, MOpensTheToolAsAWindowOfItsOwn) {
    openBoth();
    EXPECT_EQ(mover.caption(), "Mover");
    EXPECT_EQ(mover.kind(), FormKind::TopLevel);
    EXPECT_EQ(mover.borderStyle(), BorderStyle::Sizable);
    EXPECT_FALSE(mover.startPosition().has_value());
    EXPECT_EQ(mover.clientWidth(), 4650);
    EXPECT_EQ(mover.clientHeight(), 435);
    EXPECT_EQ(mover.Combo1.text(), "0");
    ASSERT_EQ(mover.Combo1.listCount(), 14);
    EXPECT_EQ(mover.Combo1.list(13), "13");
    EXPECT_EQ(mover.Command2.caption(), "<-");
    EXPECT_EQ(mover.Command3.caption(), "->");
    EXPECT_EQ(mover.Command4.caption(), "Speichern");
    EXPECT_EQ(mover.Command1.caption(), "Schliessen");
    EXPECT_EQ(leftsOf(deck.lblueberschrifft), kBuilderLefts);
}

TEST_F(HeadingTool, TheButtonsMoveTheChosenHeadingTenTwipsAtATime) {
    struct MoveCase {
        const char* combo;
        const char* presses;
        int heading;
        Twips left;
    };
    const MoveCase cases[] = {
        {"0", ">>", 0, 80},      {"0", ">><", 0, 70},  {"0", "<<<<<<<", 0, -10},
        {"13", ">", 13, 12565},  {"1.9", "<", 1, 830}, {" 2 ", ">>>", 2, 3480},
        {"1E1", "<", 10, 10160},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.combo) + " " + c.presses);
        openBoth();
        move(c.combo, c.presses);
        std::vector<Twips> expected = kBuilderLefts;
        expected[static_cast<std::size_t>(c.heading)] = c.left;
        EXPECT_EQ(leftsOf(deck.lblueberschrifft), expected);
        click(mover.Command1);
        EXPECT_FALSE(mover.isLoaded());
        deck.unload();
    }
    EXPECT_TRUE(messages.shown().empty());
}

// Mend: a text that names no heading moves nothing.
TEST_F(HeadingTool, ATextThatNamesNoHeadingMovesNothing) {
    openBoth();
    for (const char* text : {"", "abc", "14", "-1", "-0.5", "1,5", "1e9"}) {
        move(text, "<>>");
        EXPECT_EQ(leftsOf(deck.lblueberschrifft), kBuilderLefts) << text;
    }
    EXPECT_TRUE(messages.shown().empty());
}

// "Speichern" writes every position, a blank before a positive one and a minus
// sign before a negative one; the deck builder, the tool and the detail view
// take them when they next load.
TEST_F(HeadingTool, SpeichernStoresThePositionsThatEveryWindowReadsWhenItLoads) {
    openBoth();
    move("0", ">");
    move("1", std::string(86, '<'));
    click(mover.Command4);
    std::vector<Twips> stored = kBuilderLefts;
    stored[0] = 70;
    stored[1] = -20;
    EXPECT_EQ(folder.read("ueberschrift.txt"),
              " 70\r\n-20\r\n 3450\r\n 4320\r\n 5100\r\n 5985\r\n 6780\r\n 7590\r\n 8490\r\n"
              " 9300\r\n 10170\r\n 11010\r\n 11790\r\n 12555\r\n");
    EXPECT_TRUE(messages.shown().empty());

    // The tool opened again reads the file: an unsaved move goes back.
    move("2", ">");
    click(mover.Command1);
    click(deck.Command3);
    EXPECT_EQ(leftsOf(deck.lblueberschrifft), stored);
    // The deck builder loaded afresh.
    deck.unload();
    open();
    EXPECT_EQ(leftsOf(deck.lblueberschrifft), stored);
    // The detail view takes the deck builder's positions, and keeps them when
    // the tool moves the deck builder's headings.
    click(deck.cmdDetailInfo);
    frmDeckDetailInfo& view = frmDeckDetailInfo::instance();
    EXPECT_EQ(leftsOf(view.lblueberschrifft), stored);
    move("0", ">");
    EXPECT_EQ(leftsOf(view.lblueberschrifft), stored);
}

TEST_F(HeadingTool, WithoutAFileTheDesignPositionsStayAndAnUnsavedMoveOutlivesTheTool) {
    openBoth();
    click(deck.cmdDetailInfo);
    EXPECT_EQ(leftsOf(frmDeckDetailInfo::instance().lblueberschrifft), kViewLefts);
    move("3", ">");
    click(mover.Command1);
    click(deck.Command3);
    EXPECT_EQ(deck.lblueberschrifft[3].left(), 4330);
    deck.unload();
    open();
    EXPECT_EQ(leftsOf(deck.lblueberschrifft), kBuilderLefts);
}

// A heading file of a gigabyte is not read: its first lines place no heading.
TEST_F(HeadingTool, AFileFarLargerThanAnyHeadingFileIsNotRead) {
    std::vector<Twips> moved = kBuilderLefts;
    moved[0] = 100;
    folder.writeSparse("ueberschrift.txt", std::uintmax_t{1} << 30, fileOf(moved));
    open();
    EXPECT_EQ(leftsOf(deck.lblueberschrifft), kBuilderLefts);
    EXPECT_TRUE(messages.shown().empty());
}

// Mend: a file that cannot be written is named with the error's description,
// and the old file stays whole.
TEST_F(HeadingTool, AFailedStoreSaysWhyAndKeepsTheOldFile) {
    using Call = FailingSaveCall::Call;
    const std::vector<Twips> old = {100,  900,  3400, 4300,  5100,  6000,  6800,
                                    7600, 8500, 9300, 10200, 11000, 11800, 12600};
    struct Case {
        Call call;
        int error;
        int shownError;
    };
    const Case cases[] = {{Call::Write, ENOSPC, err::DiskFull},
                          {Call::Rename, EIO, err::PathFileAccess}};
    folder.write("ueberschrift.txt", fileOf(old));
    openBoth();
    move("0", ">");
    for (const Case& c : cases) {
        {
            const FailingSaveCall failing(c.call, c.error);
            click(mover.Command4);
        }
        EXPECT_EQ(messages.onlyPrompt(), errorDescription(c.shownError));
        messages.clear();
        EXPECT_EQ(folder.read("ueberschrift.txt"), fileOf(old));
    }
    std::vector<Twips> moved = old;
    moved[0] = 110;
    click(mover.Command4);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(folder.read("ueberschrift.txt"), fileOf(moved));
}

// The tool works on the deck builder's headings even when the deck builder
// was closed: touching them loads it again, hidden, with the stored positions.
TEST_F(HeadingTool, AMoveWhileTheDeckBuilderIsClosedLoadsItHidden) {
    folder.write("ueberschrift.txt", fileOf({200}));
    openBoth();
    closeWindow(deck);
    ASSERT_FALSE(deck.isLoaded());
    move("0", ">");
    EXPECT_TRUE(deck.isLoaded());
    EXPECT_FALSE(deck.isVisible());
    EXPECT_EQ(deck.lblueberschrifft[0].left(), 210);
}
