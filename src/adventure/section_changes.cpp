#include "adventure/frmAbenteuerbuilder.h"

void frmAbenteuerbuilder::cmdAbschnittLoeschen_Click() {}
void frmAbenteuerbuilder::txtNummer_LostFocus() {}
void frmAbenteuerbuilder::cmdNeuesAbenteuer_Click() {}
void frmAbenteuerbuilder::cmdExit_Click() {}
