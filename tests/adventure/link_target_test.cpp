// The row a section key leads to: the same row as a search from the top of
// the section list, however the list has changed since the last search.
#include "adventure/link_target.h"

#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"

namespace {

// Reference search: returns the first row whose first four characters equal key. substr on a
// shorter text returns the whole text, so key "10" finds the row "10" and key "" finds the empty
// row. "100" never equals the prefix "1000", and "1000;" has five characters, so it finds nothing.
int searchFromTheTop(const platform::ListControl& list, std::string_view key) {
    for (int row = 0; row < list.listCount(); ++row)
        if (list.rows().row(row).text.substr(0, 4) == key) return row;
    return -1;
}

}  // namespace

class LinkTargetRows : public EditorTest {};

// firstRowKeyedBy must agree with the plain search after each kind of change: appending, a second
// row with the same key, removal, more rows, a row rewritten, an insert at index 0, replacing all
// rows and clearing.
TEST_F(LinkTargetRows, EveryKeyFindsTheRowASearchFromTheTopFinds) {
    open();
    platform::ListBox& list = editor.lstKnoten;
    // Searches in another list between those in the section list.
    platform::ComboBox& other = editor.cboWeiter;
    const std::vector<std::string> keys = {"1000", "1001", "1002",  "1500", "0999", "100",
                                           "10",   "",     "1000;", "abc",  "abcd", "9999"};
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"rows in order",
         [&] {
             // This adds 600 rows, 1000 through 1599, so "1500" is a key inside the list and
             // "9999" one outside it.
             for (int n = 1000; n < 1600; ++n) list.addItem(std::to_string(n) + "; ; Text");
         }},
        {"a second row of 1002 sorts after the first", [&] { list.addItem("1002; zweite; "); }},
        {"the first 1002 goes", [&] { list.removeItem(searchFromTheTop(list, "1002")); }},
        {"rows above move the rest down",
         [&] {
             list.addItem("0999; ; ");
             list.addItem("10");
             list.addItem("");
         }},
        {"a row rewritten in place",
         [&] { list.setList(searchFromTheTop(list, "1500"), "abcd; umbenannt"); }},
        {"a row inserted at an index", [&] { list.addItem("1001; davor", 0); }},
        {"the whole list replaced",
         [&] {
             list.setRows({{"abc"}, {"1000; neu"}, {"1000; alt"}});
         }},
        {"the list emptied", [&] { list.clear(); }},
    };
    for (const auto& step : steps) {
        step.change();
        // Each step also adds a row starting "1001" to cboWeiter. Every key is then looked up in
        // both lists in turn, so lookups alternate between the two lists after every change.
        other.addItem(std::string("1001 ") + step.what);
        for (const std::string& key : keys) {
            EXPECT_EQ(firstRowKeyedBy(list, key), searchFromTheTop(list, key))
                << step.what << ", key \"" << key << "\"";
            EXPECT_EQ(firstRowKeyedBy(other, key), searchFromTheTop(other, key))
                << step.what << ", key \"" << key << "\" in another list";
        }
    }
}
