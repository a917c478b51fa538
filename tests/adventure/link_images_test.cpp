/*
 * Tests clicking the editor's link images. Each of imgWeiter, imgA, imgB and imgC follows the
 * target shown in its own list (cboWeiter, cboA, cboB or cboC). imgDuell first asks whether to
 * continue as a victory, then follows cboA or cboB. showStartWith() shows section 1000, selects
 * the given targets and writes a marker text into txtUeberschrift. followed() then tells a click
 * that displayed another section (the marker is overwritten) from one that displayed nothing.
 */
#include "editor_fixture.h"

using namespace harness;
using editor_test::section;

class LinkImages : public EditorTest {
  protected:
    void SetUp() override {
        open();
        typAbschnitt start = section(1000, "Anfang");
        start.ZielA = "1001";  // the images follow what the lists show, not this
        // Section 12 gives a row whose key is not four digits. The two 1003 sections give two rows
        // with the same key.
        addSections({start, section(1001), section(1002), section(12, "kurz"),
                     section(1003, "", "zweite"), section(1003, "", "erste")});
    }

    // Shows section 1000 with these targets in its link lists; "" selects nothing.
    void showStartWith(const char* weiter, const char* a, const char* b, const char* c) {
        show(1000);
        const std::pair<ComboBox*, const char*> targets[] = {
            {&editor.cboWeiter, weiter}, {&editor.cboA, a}, {&editor.cboB, b}, {&editor.cboC, c}};
        // rowOf turns "" into -1, which clears that list's selection.
        for (const auto& [box, target] : targets) box->setListIndex(rowOf(*box, target));
        // A display that runs again rewrites this.
        editor.txtUeberschrift.setText("unberührt"_cp);
    }

    // Returns the first row whose whole text equals text. It returns -1 for "", and also for a
    // text not in the list, in which case it adds a test failure.
    static int rowOf(const ComboBox& box, const std::string& text) {
        if (text.empty()) return -1;
        for (int row = 0; row < box.listCount(); ++row)
            if (box.list(row) == text) return row;
        ADD_FAILURE() << "no row " << text << " in " << box.name();
        return -1;
    }
    using EditorTest::rowOf;

    // The number shown, or "" when the editor still shows section 1000 untouched.
    std::string followed() {
        // If the marker text is still there, no display ran, so the section list must still select
        // section 1000's row.
        if (editor.txtUeberschrift.text() == "unberührt"_cp) {
            EXPECT_EQ(editor.lstKnoten.listIndex(), rowOf(1000));
            return "";
        }
        // After a display, txtNummer must match intAktuelleNummer, so the returned number is the
        // one the editor holds.
        EXPECT_EQ(editor.txtNummer.text(), cstr(static_cast<long long>(editor.intAktuelleNummer)));
        return editor.txtNummer.text();
    }
};

TEST_F(LinkImages, FollowTheTargetTheirListShowsWhenItNamesAListedSection) {
    const struct {
        Image frmAbenteuerbuilder::*image;
        const char* weiter;
        const char* a;
        const char* b;
        const char* c;
        const char* shown;  // "" for nothing
    } cases[] = {
        {&frmAbenteuerbuilder::imgA, "0", "1002", "1001", "1001", "1002"},
        {&frmAbenteuerbuilder::imgB, "0", "1002", "1001", "1002", "1001"},
        {&frmAbenteuerbuilder::imgC, "0", "1001", "1001", "1002", "1002"},
        {&frmAbenteuerbuilder::imgWeiter, "1001", "1002", "1002", "1002", "1001"},
        {&frmAbenteuerbuilder::imgWeiter, "Ende", "1002", "1002", "1002", ""},
        {&frmAbenteuerbuilder::imgWeiter, "0", "1002", "1002", "1002", ""},
        {&frmAbenteuerbuilder::imgC, "1001", "1001", "1001", "0", ""},
        {&frmAbenteuerbuilder::imgC, "1001", "1001", "1001", "", ""},
        // A number whose row key holds the separator ("12; ") names no row.
        {&frmAbenteuerbuilder::imgA, "1001", "12", "1001", "1001", ""},
    };
    // Each image reads only its own list. In the first row, imgA follows cboA's "1002" while cboB
    // and cboC show "1001". A target of "Ende", "0" or no selection is not followed.
    for (const auto& c : cases) {
        showStartWith(c.weiter, c.a, c.b, c.c);
        SCOPED_TRACE((editor.*c.image).name() + " " + c.weiter + "/" + c.a + "/" + c.b + "/" + c.c);
        click(editor.*c.image);
        EXPECT_EQ(followed(), c.shown);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LinkImages, TheFirstOfTwoRowsWithTheSameKeyIsSelected) {
    showStartWith("0", "1003", "0", "0");
    click(editor.imgA);
    // The "zweite" section 1003 was added before "erste", yet the row selected, the one
    // rowOf(1003) finds, is the "erste" row.
    EXPECT_EQ(editor.lstKnoten.listIndex(), rowOf(1003));
    EXPECT_EQ(left(editor.lstKnoten.list(rowOf(1003)), 11), "1003; erste");
    EXPECT_EQ(followed(), "1003");
}

TEST_F(LinkImages, TheDuelAsksForAVictoryYesFollowsAAnythingElseB) {
    const struct {
        MsgResult answer;
        const char* a;
        const char* b;
        const char* shown;
    } cases[] = {
        {MsgResult::Yes, "1002", "1001", "1002"},
        {MsgResult::No, "1002", "1001", "1001"},
        {MsgResult::Yes, "0", "1001", ""},
        {MsgResult::No, "1002", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b);
        showStartWith("0", c.a, c.b, "0");
        messages.clear();
        messages.answer(c.answer);
        // Yes follows cboA and No follows cboB. If the chosen side holds "0", nothing is shown,
        // but the question is still asked exactly once.
        click(editor.imgDuell);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].prompt, "Als Sieg fortsetzen?");
        EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
        EXPECT_EQ(followed(), c.shown);
    }
}
