/*
 * Builds the heading tool's window and moves or saves the deck builder's column headings through
 * that form's single instance. The arrow buttons read the combo box through chosenHeading and
 * shift that heading's left edge by kStep. Speichern writes all headings' positions to the file
 * and shows any run-time error in a message box.
 */
#include "deck/frmMover.h"

#include <cmath>
#include <string>

#include "deck/card_columns.h"
#include "deck/column_headings.h"
#include "deck/frmDeckbuilder.h"
#include "platform/convert.h"
#include "platform/forms/placement.h"
#include "platform/runtime_error.h"

using namespace platform;

namespace {

constexpr Twips kStep = 10;

}  // namespace

frmMover::frmMover() : GlobalForm("frmMover") {
    setKind(FormKind::TopLevel);
    setBorderStyle(BorderStyle::Sizable);
    setClientSize(4650, 435);
    setCaption("Mover");

    // One entry per column heading, 0 to kCardColumnCount - 1, so the chosen number matches the
    // heading array's index.
    for (int heading = 0; heading < kCardColumnCount; ++heading)
        Combo1.addItem(std::to_string(heading));
    Combo1.setText("0");
    Command2.setCaption("<-");
    Command3.setCaption("->");
    Command4.setCaption("Speichern");
    Command1.setCaption("Schliessen");
    placeAll({{Combo1, 60, 90, 900, 315, 0},
              {Command2, 1020, 90, 420, 315, 1},
              {Command3, 1530, 90, 405, 315, 2},
              {Command4, 1995, 60, 1290, 330, 3},
              {Command1, 3345, 60, 1245, 345, 4}});

    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

// Puts the deck builder's headings back where the file has them.
void frmMover::Form_Load() {
    readHeadingPositions(frmDeckbuilder::instance().lblueberschrifft);
}

std::optional<int> frmMover::chosenHeading() const {
    // The text may be typed, not only picked: 3.9 rounds down to 3, while -0.5 rounds to -1 and,
    // like any number of kCardColumnCount or more, names no heading.
    const std::optional<double> number = numericValue(Combo1.text());
    if (!number) return std::nullopt;
    const double heading = std::floor(*number);
    if (heading < 0 || heading >= kCardColumnCount) return std::nullopt;
    return static_cast<int>(heading);
}

void frmMover::moveChosenHeading(Twips distance) {
    const std::optional<int> k = chosenHeading();
    if (!k) return;
    Label& heading = frmDeckbuilder::instance().lblueberschrifft[*k];
    heading.setLeft(heading.left() + distance);
}

void frmMover::Command2_Click() {
    moveChosenHeading(-kStep);
}

void frmMover::Command3_Click() {
    moveChosenHeading(kStep);
}

// A file that cannot be written is named with the error's description; the
// old file stays as it was.
void frmMover::Command4_Click() {
    try {
        writeHeadingPositions(frmDeckbuilder::instance().lblueberschrifft);
    } catch (const RuntimeError& error) {
        msgBox(error.description());
    }
}

void frmMover::Command1_Click() {
    unload();
}
