// The lookup of a section by its number answers from an index; after every
// change of the table it must still give what a walk from the first record
// gives: the first record of that number.
#include <cmath>
#include <functional>
#include <limits>

#include "adventure/section_table.h"
#include "adventure_file_fixture.h"
#include "editor_fixture.h"
#include "platform/convert.h"

using namespace harness;
using editor_test::section;

namespace {

// Linear scan that gives the expected answer: the first index whose `Nummer` equals the number
// compared as a double, or -1. So 1000.5 or 1e10 never match.
int walkFromTheFirst(const SectionTable& table, double number) {
    for (std::size_t index = 0; index < table.size(); ++index)
        if (table[index].Nummer == number) return static_cast<int>(index);
    return -1;
}

// Includes a fraction, a negative number, a value beyond the `int32_t` range and both `int32_t`
// extremes, so lookups are checked for numbers no key can hold.
const double kNumbersLookedUp[] = {0,
                                   999,
                                   1000,
                                   1001,
                                   1002,
                                   1003,
                                   1004,
                                   1005,
                                   1000.5,
                                   -1,
                                   1e10,
                                   std::numeric_limits<int32_t>::max(),
                                   std::numeric_limits<int32_t>::min()};

}  // namespace

TEST(SectionTableIndex, AnswersAsAWalkFromTheFirstRecordAfterEveryChange) {
    // 1001 appears twice, at table indexes 0 and 2.
    SectionTable table(
        std::vector<typAbschnitt>{section(1001), section(1000), section(1001), section(1002)});
    SectionTable moved;
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a later duplicate takes the first's number away",
         [&] { table.edit(0, [](typAbschnitt& s) { s.Nummer = 1002; }); }},
        {"a field other than the number",
         [&] { table.edit(1, [](typAbschnitt& s) { s.Story = "x"; }); }},
        {"the first record goes", [&] { table.erase(0); }},
        {"a record replaced by one of a number in use", [&] { table.replace(1, section(1000)); }},
        {"grown by empty records", [&] { table.resize(6); }},
        {"a grown record numbered",
         [&] { table.edit(5, [](typAbschnitt& s) { s.Nummer = 1005; }); }},
        {"cut", [&] { table.resize(2); }},
        {"the last record goes", [&] { table.erase(1); }},
        {"moved away", [&] { moved = std::move(table); }},
        {"a whole new table",
         [&] {
             // Assigning a vector replaces all records with two sections numbered 1003.
             table = std::vector<typAbschnitt>{section(1003), section(1003)};
         }},
        {"the largest and smallest numbers",
         [&] {
             table.edit(0, [](typAbschnitt& s) { s.Nummer = std::numeric_limits<int32_t>::max(); });
             table.edit(1, [](typAbschnitt& s) { s.Nummer = std::numeric_limits<int32_t>::min(); });
         }},
        {"copied over", [&] { table = moved; }},
    };
    for (const auto& change : changes) {
        change.make();
        // Both tables are checked after every change, including the moved-from table and the one
        // that received it.
        for (const SectionTable* t : {&table, &moved})
            for (const double number : kNumbersLookedUp)
                EXPECT_EQ(t->firstIndexOf(number), walkFromTheFirst(*t, number))
                    << change.change << ", number " << number;
    }
}

// The editor's own changes, through its commands, each followed by every
// lookup the editor and the preview make: fctFindeKnoten and the display of
// every row.
class SectionIndexInTheEditor : public AdventureFileTest {
  protected:
    // For each number, `fctFindeKnoten` on its text must equal the walk on the floored number. It
    // gives -1 when there are no sections and 0 when the number is missing: 1000.5 finds 1000's
    // index, and 1e10 gives 0. Then every row is selected, and the story shown must be that of the
    // first record of the row's number.
    void expectLookupsAsAWalk(const char* after) {
        SCOPED_TRACE(after);
        const SectionTable& table = *editor.arrAbschnitte;
        for (const double number : kNumbersLookedUp) {
            const int walk = walkFromTheFirst(table, std::floor(number));
            const int expected = editor.intAnzahlAbschnitte == 0 ? -1 : walk < 0 ? 0 : walk;
            EXPECT_EQ(editor.fctFindeKnoten(platform::str(number)), expected) << number;
        }
        for (int row = 0; row < editor.lstKnoten.listCount(); ++row) {
            editor.lstKnoten.setListIndex(row);
            // The row's number is read from its first four characters.
            const int32_t number = platform::toInt32(platform::left(editor.lstKnoten.list(row), 4));
            EXPECT_EQ(editor.txtStory.text(), table.at(walkFromTheFirst(table, number)).Story)
                << "row " << row;
        }
    }
    void show(int32_t number) {
        // Selects the first row carrying the number and stops the test unless that number became
        // current.
        editor.lstKnoten.setListIndex(firstRowOf(number));
        ASSERT_EQ(editor.intAktuelleNummer, number);
    }
    int firstRowOf(int32_t number) {
        for (int row = 0; row < editor.lstKnoten.listCount(); ++row)
            if (platform::toInt32(platform::left(editor.lstKnoten.list(row), 4)) == number)
                return row;
        return -1;
    }
};

TEST_F(SectionIndexInTheEditor, AnswersAsAWalkAfterEveryChangeTheEditorMakes) {
    // The file holds 1001 twice; only the first has the story "erste 1001".
    loadFile("doppelt.adv",
             {"Name", "", std::string(kLockFiller), sectionLineWith("1001", {{1, "erste 1001"}}),
              sectionLineWith("1000", {{1, "1000"}}), sectionLineWith("1001", {{1, "zweite 1001"}}),
              sectionLineWith("1002", {{1, "1002"}}), "Notizen"});
    ASSERT_EQ(editor.intAnzahlAbschnitte, 4);
    expectLookupsAsAWalk("loading a file with a number twice");

    ASSERT_TRUE(editor.fctNeuerAbschnitt("1003", "", "", "1003"));
    expectLookupsAsAWalk("creating a section");

    show(1002);
    type(editor.txtNummer, "1004");
    focus(editor.lstKnoten);
    // File order is 1001, 1000, 1001, 1002, so the renumbered 1002 is table index 3.
    ASSERT_EQ(editor.arrAbschnitte->at(3).Nummer, 1004);
    expectLookupsAsAWalk("renumbering a section");

    show(1001);
    messages.answer(MsgResult::Yes);
    click(editor.cmdAbschnittLoeschen);
    // The created 1003 made five sections, and deleting one of the two 1001s leaves four.
    ASSERT_EQ(editor.intAnzahlAbschnitte, 4);
    expectLookupsAsAWalk("deleting the first of two sections of a number");

    // The 1001 left over is renumbered to 1005.
    show(1001);
    type(editor.txtNummer, "1005");
    focus(editor.lstKnoten);
    expectLookupsAsAWalk("renumbering the one left of the two");

    messages.answer(MsgResult::Yes);
    click(editor.cmdNeuesAbenteuer);
    expectLookupsAsAWalk("a new adventure");

    ASSERT_TRUE(editor.fctNeuerAbschnitt("1002", "", "", "neu 1002"));
    // A section created after a new adventure goes into its empty record.
    expectLookupsAsAWalk("creating a section over the empty record");
    // Only the two Yes/No questions of the deletion and the new adventure were shown.
    EXPECT_TRUE(messages.shown().size() == 2) << "the two questions only";
}
