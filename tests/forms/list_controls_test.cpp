/*
 * Tests the list boxes and combo boxes on the probe form. It covers sort order and where equal
 * rows go, which calls fire the Click handler, and how the selection follows its row through
 * inserts and removals. It also checks the runtime error numbers raised for indexes out of range,
 * and that editing rows in place ends in the same state as handing over all rows at once. SetUp
 * loads the shared frmProbe instance and empties handlerLog before each test, so a test sees only
 * the handler calls it caused itself.
 */
#include <functional>

#include "platform/encoding.h"
#include "sample_forms.h"
#include "support/harness.h"

using namespace harness;

class ListControls : public HarnessTest {
  protected:
    void SetUp() override {
        form.load();
        handlerLog.clear();
    }
    frmProbe& form = frmProbe::instance();

    // Reads every row in index order, so a whole list can be checked with one EXPECT_EQ.
    std::vector<std::string> rows(const ListControl& list) {
        std::vector<std::string> result;
        for (int i = 0; i < list.listCount(); ++i) result.push_back(list.list(i));
        return result;
    }
};

TEST_F(ListControls, SortedListKeepsTextOrderAndEqualRowsInArrivalOrder) {
    // Rows go in converted to CP-1252 and the umlaut rows of the expected list use the _cp
    // literal, so both sides compare in the same single-byte encoding.
    for (std::string row : {"Ende", "1000", "0", "999", "apfel", "", "Apfel", "Äpfel", "Bär"})
        form.lstSorted.addItem(utf8ToCp1252(row));
    // The empty row comes first and digits sort as text, so "1000" comes before "999". "apfel" and
    // "Apfel" count as equal and keep the order they arrived in (fifth, then seventh).
    const std::vector<std::string> expected = {"",      "0",        "1000",   "999", "apfel",
                                               "Apfel", "Äpfel"_cp, "Bär"_cp, "Ende"};
    EXPECT_EQ(rows(form.lstSorted), expected);
    form.lstSorted.addItem("APFEL");
    // "APFEL" equals "apfel" and "Apfel", which sit at rows 4 and 5, so it goes after them and
    // lands at 6.
    EXPECT_EQ(form.lstSorted.newIndex(), 6) << "after the equal rows";
}

TEST_F(ListControls, ListIndexFiresClickEveryTimeAndNothingElseDoes) {
    form.lstPlain.addItem("a");
    form.lstPlain.addItem("b");
    // The same index is set twice and both calls fire Click. The inserts, replacements, removals
    // and the clear below fire nothing.
    form.lstPlain.setListIndex(1);
    form.lstPlain.setListIndex(1);
    form.lstPlain.addItem("c", 0);
    form.lstPlain.setList(0, "z");
    form.lstPlain.removeItem(0);
    form.lstPlain.clear();
    EXPECT_EQ(handlerLog, (std::vector<std::string>{"lstPlain_Click", "lstPlain_Click"}));
}

TEST_F(ListControls, SelectionFollowsItsRowThroughInsertAndRemove) {
    for (const char* row : {"b", "d"}) form.lstSorted.addItem(row);
    form.lstSorted.setListIndex(1);  // "d"
    // "a" sorts in front, so "d" moves from row 1 to row 2 and the selection moves with it.
    form.lstSorted.addItem("a");
    EXPECT_EQ(form.lstSorted.list(form.lstSorted.listIndex()), "d");
    form.lstSorted.addItem("e");
    // "e" sorts after "d", so the selected row keeps index 2.
    EXPECT_EQ(form.lstSorted.listIndex(), 2);
    form.lstSorted.setList(0, "zz");  // replaced in place, not re-sorted
    EXPECT_EQ(form.lstSorted.list(0), "zz");
    EXPECT_EQ(form.lstSorted.listIndex(), 2);
    // Removing a row above the selection shifts it down by one: 2 becomes 1.
    form.lstSorted.removeItem(0);
    EXPECT_EQ(form.lstSorted.listIndex(), 1);
    // Row 1 is now the selected "d" itself, so removing it leaves nothing selected.
    form.lstSorted.removeItem(1);
    EXPECT_EQ(form.lstSorted.listIndex(), -1);
    form.lstSorted.setListIndex(0);
    form.lstSorted.clear();
    EXPECT_EQ(form.lstSorted.listIndex(), -1);
}

TEST_F(ListControls, OutOfRangeAccessRaisesTheRuntimesErrors) {
    form.lstPlain.addItem("only");
    // Reading List out of range returns the empty text rather than raising. The setters, ItemData
    // and RemoveItem below do raise.
    EXPECT_EQ(form.lstPlain.list(-1), "");
    EXPECT_EQ(form.lstPlain.list(5), "");
    struct Case {
        const char* what;
        std::function<void()> action;
        int number;
    };
    const Case cases[] = {
        {"ListIndex 1", [&] { form.lstPlain.setListIndex(1); }, err::InvalidPropertyValue},
        {"ListIndex -2", [&] { form.lstPlain.setListIndex(-2); }, err::InvalidPropertyValue},
        {"List(1) =", [&] { form.lstPlain.setList(1, "x"); }, err::InvalidPropertyArrayIndex},
        {"ItemData(-1)", [&] { form.lstPlain.itemData(-1); }, err::InvalidPropertyArrayIndex},
        {"RemoveItem 3", [&] { form.lstPlain.removeItem(3); }, err::InvalidArgument},
        {"combo ListIndex 9", [&] { form.cboEdit.setListIndex(9); }, err::InvalidPropertyValue},
    };
    // A case fails if its action returns normally, or if it raises a RuntimeError with another
    // number. Any other exception type leaves the loop and the test.
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << c.what << " raised nothing";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.number) << c.what;
        }
    }
}

TEST_F(ListControls, NewIndexAndItemDataOfASortedCombo) {
    ComboBox& combo = form.cboList;
    combo.setSorted(true);
    // The combo box is emptied first, so its rows from the form's constructor don't take part in
    // the sort.
    combo.clear();
    combo.addItem("");
    for (auto [name, id] : {std::pair{"Zwerg", 2001}, {"Alraune", 1003}}) {
        combo.addItem(name);
        // NewIndex is the sorted position of the row just added. Here "Zwerg" goes to 1, then
        // "Alraune" also goes to 1 and pushes "Zwerg" and its 2001 down to 2.
        combo.setItemData(combo.newIndex(), id);
    }
    EXPECT_EQ(combo.list(1), "Alraune");
    EXPECT_EQ(combo.itemData(1), 1003);
    // A row whose ItemData was never set reads 0.
    EXPECT_EQ(combo.itemData(0), 0);
}

TEST_F(ListControls, ComboListIndexSetsTheText) {
    // cboEdit holds "Text" and "Script" from the constructor. cboList is unsorted, so its row 0 is
    // "b", the first row added.
    form.cboEdit.setListIndex(1);
    EXPECT_EQ(form.cboEdit.text(), "Script");
    form.cboEdit.setListIndex(-1);
    EXPECT_EQ(form.cboEdit.text(), "");
    form.cboList.setListIndex(0);
    EXPECT_EQ(form.cboList.text(), "b");
    form.cboList.clear();
    EXPECT_EQ(form.cboList.text(), "");
}

TEST_F(ListControls, TypingIntoAnEditableComboSelectsOnlyAnExactRow) {
    type(form.cboEdit, "Script");
    EXPECT_EQ(form.cboEdit.listIndex(), 1);
    // Only a row matching the typed text exactly, including case, is selected. Otherwise the
    // selection goes to -1 and the typed text stays.
    type(form.cboEdit, "script");
    EXPECT_EQ(form.cboEdit.listIndex(), -1);
    EXPECT_EQ(form.cboEdit.text(), "script");
}

TEST_F(ListControls, UserPickFiresClickAlsoOnTheSelectedRow) {
    form.lstPlain.addItem("a");
    select(form.lstPlain, 0);
    // A pick by the user fires Click even when the row is already selected; setListIndex behaves
    // the same way.
    select(form.lstPlain, 0);
    EXPECT_EQ(std::count(handlerLog.begin(), handlerLog.end(), "lstPlain_Click"), 2);
}

// Editing a few rows in place leaves a list as handing over all the edited rows
// does: nothing selected, NewIndex on the last row, a combo box's text gone,
// no Click; an emptied list as well.
TEST_F(ListControls, RowsEditedInPlaceLeaveTheListAsSetRowsDoes) {
    const struct {
        const char* what;
        std::vector<ItemList::Row> handed;
        std::function<void(ItemList&)> edit;
    } cases[] = {
        {"one row replaced",
         {{"a"}, {"b"}, {"e"}},
         [](ItemList& rows) {
             // Replaces "c" with "b": with the sorted insert the rows become a, b, e, matching the
             // first handed list.
             rows.removeAt(1);
             rows.insertSorted("b");
         }},
        {"every row removed", {}, [](ItemList& rows) { rows.clear(); }},
        {"nothing changed", {{"a"}, {"c"}, {"e"}}, [](ItemList&) {}},
    };
    // Runs once on a sorted list box and once on an editable combo box, whose text is also part of
    // the compared state.
    for (ListControl* list :
         {static_cast<ListControl*>(&form.lstSorted), static_cast<ListControl*>(&form.cboEdit)}) {
        // Each run starts from rows a, c, e with row 1 selected. handlerLog is cleared afterwards,
        // so the Click fired by setListIndex is not part of the state compared.
        const auto fill = [list] {
            list->clear();
            for (const char* row : {"a", "c", "e"}) list->addItem(row);
            list->setListIndex(1);
            handlerLog.clear();
        };
        // Snapshot of the rows, the selection, NewIndex, the combo box's text for cboEdit, and
        // every handler call since the last fill.
        const auto state = [this, list] {
            std::vector<std::string> shown = rows(*list);
            shown.push_back("selected " + std::to_string(list->listIndex()));
            shown.push_back("new index " + std::to_string(list->newIndex()));
            if (list == &form.cboEdit) shown.push_back("text " + form.cboEdit.text());
            shown.insert(shown.end(), handlerLog.begin(), handlerLog.end());
            return shown;
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(list->name() + ": " + c.what);
            fill();
            // The reference state comes from setRows on a fresh fill. editRows then starts from an
            // identical fill, so any difference comes from the two calls alone.
            list->setRows(c.handed);
            const std::vector<std::string> handed = state();
            fill();
            list->editRows(c.edit);
            EXPECT_EQ(state(), handed);
        }
    }
}
