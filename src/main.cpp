/*
 * Hands control to the Qt front end, with startProgram as the program's start.
 */
#include "qt/qt_front_end.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
    return runQtApplication(argc, argv, [] { startProgram(); });
}
