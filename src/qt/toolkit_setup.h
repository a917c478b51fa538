#pragma once

namespace qtfront {

// What the toolkit needs before the first window. Call once, after the
// QApplication is made.
// - The program speaks German whatever the machine's locale: Qt's own texts
//   (dialog buttons, the file dialog) come from Qt's German translations in
//   Qt's translations folder, and what Qt formats by the default locale (the
//   file dialog's file types, among others) follows Germany's.
// - The program keeps no settings: what Qt's own widgets remember (the file
//   dialog's history and column widths) goes into a folder of this run that
//   is removed when the program ends, never into the user's configuration.
void setUpToolkit();

}  // namespace qtfront
