// The demo adventure played in the preview along every route: every answer in
// every state a player can reach, until each route has come to an end.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "adventure/editor_fixture.h"
#include "platform/filesystem.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"
#include "tools/demo_adventure.h"

using namespace harness;

namespace {

// Where a player stands: the section shown and the status variables.
struct State {
    // -1 when no row of the editor's section list is selected.
    int section = -1;
    // The status rows in list order, so the same variables in another order make a different
    // state.
    std::vector<std::string> statusRows;
    // Compares the section first, then the rows. This gives the ordering that std::map and
    // std::set need and the != used when checking answers.
    auto operator<=>(const State&) const = default;
};

}  // namespace

class DemoRoutes : public EditorTest {
  protected:
    // Writes the demo adventure into the test folder, loads it through the file dialog, shows
    // section 1000 in the editor and opens the preview. current() then yields the state a player
    // starts in.
    void SetUp() override {
        std::filesystem::create_directories(nativePath(folder.path("Spieldaten/Abenteuer")));
        demo::writeDemoAdventure(folder.path("Spieldaten/Abenteuer"));
        open();
        fileDialog.choose(folder.path("Spieldaten/Abenteuer/" + demo::demoAdventure().fileName));
        click(editor.cmdLaden);
        show(1000);
        click(editor.cmdVorschau);
    }

    State current() {
        State state;
        const int row = editor.lstKnoten.listIndex();
        // The section number is taken from the first four characters of the selected row, e.g.
        // "1002 Doppel" gives 1002.
        state.section = row < 0 ? -1 : std::stoi(left(editor.lstKnoten.list(row), 4));
        for (int i = 0; i < stati.lstStatis.listCount(); ++i)
            state.statusRows.push_back(stati.lstStatis.list(i));
        return state;
    }

    // Back to a state as the preview left it: its variables, its section shown.
    void restore(const State& state) {
        // Refills the status list and reselects the section. Each answer is then tried from the
        // same state, not from the state the previous answer left.
        stati.lstStatis.clear();
        for (const std::string& row : state.statusRows) stati.lstStatis.addItem(row);
        editor.lstKnoten.setListIndex(rowOf(state.section));
    }

    int16_t endType(int section) {
        for (const typAbschnitt& record : *editor.arrAbschnitte)
            if (record.Nummer == section) return record.Endtyp;
        // A section with no record counts as no end, like one whose Endtyp is 0.
        return 0;
    }

    frmVorschau& preview = frmVorschau::instance();
    frmStati& stati = frmStati::instance();
};

TEST_F(DemoRoutes, EveryRouteInThePreviewComesToAnEnd) {
    TextBox* answers[] = {&preview.txtAuswahlA, &preview.txtAuswahlB, &preview.txtAuswahlC,
                          &preview.txtAuswahlD};
    // Maps each explored state to the states its answers lead to. A state that is a key has
    // already been explored.
    std::map<State, std::vector<State>> wayOn;
    // States still to explore, taken from the back, so routes are followed depth-first.
    std::vector<State> waiting{current()};
    while (!waiting.empty()) {
        const State state = waiting.back();
        waiting.pop_back();
        // A state reached again along another route is explored only once, so loops in the
        // adventure don't keep the walk going.
        if (wayOn.count(state)) continue;
        std::vector<State>& next = wayOn[state];
        for (int answer = 0; answer < 4; ++answer) {
            restore(state);
            // An answer with no text is not offered in this state and is skipped.
            if (answers[answer]->text().empty()) continue;
            click(*answers[answer]);
            const State reached = current();
            EXPECT_NE(reached, state) << "answer " << char('A' + answer) << " of section "
                                      << state.section << " leads nowhere";
            next.push_back(reached);
            waiting.push_back(reached);
        }
    }
    // No route may raise a message box; on failure the first prompt is printed.
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().front();

    // From every state the player can reach, some route leads to an end.
    std::set<State> endReachable;
    std::set<int> ends;
    for (const auto& [state, next] : wayOn) {
        // A state whose section is not an end must have at least one answer to go on with.
        if (endType(state.section) == 0) {
            EXPECT_FALSE(next.empty()) << "section " << state.section << " has no way on";
            continue;
        }
        endReachable.insert(state);
        ends.insert(state.section);
    }
    // Grows the set backwards from the ends: a state joins once any state it leads to is in the
    // set. The loop repeats until a full pass adds nothing, which happens at the latest when every
    // state has joined.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [state, next] : wayOn)
            for (const State& reached : next)
                if (endReachable.count(reached) && endReachable.insert(state).second) grew = true;
    }
    for (const auto& [state, next] : wayOn)
        EXPECT_TRUE(endReachable.count(state)) << "no end from section " << state.section;
    // The end sections reached on all routes must be exactly these three.
    EXPECT_EQ(ends, (std::set<int>{1011, 1012, 1013}));
}
