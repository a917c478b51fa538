#pragma once

namespace qtfront {

// The program speaks German whatever the machine's locale: Qt's own texts
// (dialog buttons, the file dialog) come from Qt's German translations in
// Qt's translations folder, and what Qt formats by the default locale (the
// file dialog's file types, among others) follows Germany's. Call once, after
// the QApplication is made.
void useGermanTexts();

}  // namespace qtfront
