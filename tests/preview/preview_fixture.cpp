/*
 * Builds the small adventure shared by the preview tests and implements PreviewTest's helpers.
 * SetUp opens the editor, adds the sections returned by the virtual adventure() so subclasses can
 * change them, and shows 1001. history() and shownSection() read the preview's history list and
 * the editor's selected section.
 */
#include "preview_fixture.h"

namespace preview_test {

typAbschnitt linked(int32_t number, std::string heading, std::vector<std::string> targets,
                    std::string weiter) {
    typAbschnitt record = editor_test::section(number);
    record.Ueberschrift = std::move(heading);
    // Missing targets become "0", e.g. {"1003", "1004"} gives 1003, 1004, 0, 0. Entries past the
    // fourth are dropped.
    targets.resize(4, "0");
    record.ZielA = targets[0];
    record.ZielB = targets[1];
    record.ZielC = targets[2];
    record.ZielD = targets[3];
    record.ZielWeiter = std::move(weiter);
    return record;
}

}  // namespace preview_test

using preview_test::linked;

std::vector<typAbschnitt> PreviewTest::adventure() {
    // 1001 is the only section with answer texts and a Weiter target. The other sections have
    // headings and targets only.
    typAbschnitt gate = linked(1001, "Am Tor", {"1002", "1003", "0", "1004"}, "1005");
    gate.Story = "Vor dir\nein Tor.";
    gate.AuswahlA = "Hinein";
    gate.AuswahlB = "Umkehren";
    gate.AuswahlC = "Warten";
    gate.AuswahlD = "Klopfen";
    return {gate, linked(1002, "Im Hof", {"1003", "1004"}, "0"), linked(1003, "Keller", {}, "0"),
            linked(1004, "Halle", {}, "0"), linked(1005, "Weg", {}, "0")};
}

void PreviewTest::SetUp() {
    open();
    addSections(adventure());
    show(1001);
}

void PreviewTest::start() {
    harness::click(editor.cmdVorschau);
}

std::vector<std::string> PreviewTest::history() {
    std::vector<std::string> rows;
    for (int row = 0; row < preview.lstAbschnitte.listCount(); ++row)
        rows.push_back(preview.lstAbschnitte.list(row));
    return rows;
}

int PreviewTest::shownSection() {
    const int row = editor.lstKnoten.listIndex();
    // std::stoi throws std::invalid_argument when the row doesn't start with a number.
    return row < 0 ? -1 : std::stoi(left(editor.lstKnoten.list(row), 4));
}
