#include "adventure/frmAbenteuerbuilder.h"

void frmAbenteuerbuilder::cmdSpeichern_Click() {}
void frmAbenteuerbuilder::cmdLaden_Click() {}
