/*
 * Tests the preview's inventory window. It covers its window style and background picture, which
 * status rows it lists and how, that it reads the status list only when it loads, and how its up
 * and down images move the list selection. setStatus replaces every row of frmStati's status list,
 * and items() reads back the inventory's rows.
 */
#include <string>
#include <vector>

#include "preview/frmInventory.h"
#include "preview/frmStati.h"
#include "support/harness.h"

using namespace harness;

class Inventory : public HarnessTest {
  protected:
    void setStatus(const std::vector<std::string>& rows) {
        stati.lstStatis.clear();
        for (const std::string& row : rows) stati.lstStatis.addItem(row);
    }
    std::vector<std::string> items() const {
        std::vector<std::string> result;
        for (int i = 0; i < inventory.lstAusruestung.listCount(); ++i)
            result.push_back(inventory.lstAusruestung.list(i));
        return result;
    }

    frmStati& stati = frmStati::instance();
    frmInventory& inventory = frmInventory::instance();
};

TEST_F(Inventory, IsABorderlessChildWindowOnItsOwnPicture) {
    EXPECT_EQ(inventory.kind(), FormKind::MdiChild);
    EXPECT_EQ(inventory.borderStyle(), BorderStyle::None);
    EXPECT_FALSE(inventory.showInTaskbar());
    ASSERT_TRUE(inventory.picture());
    // The picture holds one ARGB value per pixel, so its buffer has width × height entries.
    EXPECT_EQ(inventory.picture()->width, 353);
    EXPECT_EQ(inventory.picture()->height, 334);
    EXPECT_EQ(inventory.picture()->argb.size(), 353u * 334u);
    EXPECT_EQ(inventory.lstAusruestung.backColor(), colors::Blue);
    EXPECT_EQ(inventory.lstAusruestung.foreColor(), colors::White);
}

TEST_F(Inventory, ShowsEntriesWithInvAndTrueWithoutTheirLastFourCharacters) {
    // Listed are rows containing "inv" and "true" in any case, with their last four characters cut
    // off. "gold" lacks "inv", "karte_inv; false" lacks "true", and "true_inv; false" qualifies
    // through its name and becomes "true_inv; f".
    setStatus({"fackel_inv; true", "gold; true", "ring_INV; True", "karte_inv; false",
               "true_inv; false", "schwert_inv;true"});
    inventory.show();
    EXPECT_EQ(items(), (std::vector<std::string>{"fackel_inv; ", "ring_INV; ", "true_inv; f",
                                                 "schwert_inv;"}));
}

TEST_F(Inventory, ReadsTheStatusListOnlyWhenItLoads) {
    setStatus({"fackel_inv; true"});
    inventory.show();
    setStatus({"fackel_inv; false", "seil_inv; true"});
    // The second show finds the window loaded and doesn't read the changed status list.
    inventory.show();
    EXPECT_EQ(items(), (std::vector<std::string>{"fackel_inv; "}));

    // Image3 unloads the window, so the next show loads it again and reads the list anew.
    click(inventory.Image3);
    EXPECT_FALSE(inventory.isLoaded());
    inventory.show();
    EXPECT_EQ(items(), (std::vector<std::string>{"seil_inv; "}));
}

TEST_F(Inventory, UpAndDownMoveTheSelectionWithinTheList) {
    const struct {
        int rows;
        int selected;
        bool up;  // Image1, else Image2
        int expected;
    } cases[] = {
        {3, 1, true, 0},  {3, 0, true, 0},  {3, -1, true, -1},  {3, -1, false, 0},
        {3, 1, false, 2}, {3, 2, false, 2}, {0, -1, false, -1}, {0, -1, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, from " + std::to_string(c.selected) +
                     (c.up ? " up" : " down"));
        std::vector<std::string> status;
        for (int i = 0; i < c.rows; ++i)
            status.push_back("ding" + std::to_string(i) + "_inv; true");
        setStatus(status);
        // Unloading before show makes the window read this case's rows, since it reads the list
        // only on load.
        inventory.unload();
        inventory.show();
        inventory.lstAusruestung.setListIndex(c.selected);
        click(c.up ? inventory.Image1 : inventory.Image2);
        EXPECT_EQ(inventory.lstAusruestung.listIndex(), c.expected);
    }
}
