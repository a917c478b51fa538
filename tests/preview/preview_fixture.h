#pragma once

// The editor with a small adventure, and the preview opened from it.
//
//   1001 "Am Tor"      A 1002, B 1003, C 0, D 1004, Weiter 1005
//   1002 "Im Hof"      A 1003, B 1004, Weiter 0
//   1003, 1004, 1005   no links
//
// The editor shows 1001 when a test begins.

#include <string>
#include <vector>

#include "adventure/editor_fixture.h"
#include "preview/frmInventory.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"

namespace preview_test {

// A section with its heading and targets; every other field empty.
typAbschnitt linked(int32_t number, std::string heading, std::vector<std::string> targets,
                    std::string weiter);

}  // namespace preview_test

class PreviewTest : public EditorTest {
  protected:
    void SetUp() override;

    // The sections of the adventure above, before the editor shows one.
    virtual std::vector<typAbschnitt> adventure();

    // "&Vorschau anzeigen/updaten" in the editor.
    void start();

    std::vector<std::string> history();
    // The number of the section the editor's selection shows; -1 without one.
    int shownSection();

    frmVorschau& preview = frmVorschau::instance();
    frmStati& stati = frmStati::instance();
    frmInventory& inventory = frmInventory::instance();
};
