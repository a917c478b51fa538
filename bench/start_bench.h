#pragma once

// The program's start as the user waits for it: a process started, until
// its main window has painted. quel_window_bench starts itself in one of two
// modes, each reporting through a pipe once its main window has painted and
// then ending: the program on a program folder, or a plain Qt main window of
// the same size.

// Runs the start mode named by the arguments when they name one (before any
// QApplication is made); returns the process's exit code then, -1 otherwise.
int runStartMode(int argc, char** argv);
