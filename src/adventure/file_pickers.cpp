#include "adventure/frmAbenteuerbuilder.h"

void frmAbenteuerbuilder::cmdSpielerdeck_Click() {}
void frmAbenteuerbuilder::cmdGegnerdeck_Click() {}
void frmAbenteuerbuilder::cmdHintergrundAuswaehlen_Click() {}
void frmAbenteuerbuilder::cmdBildAuswaehlen_Click() {}
void frmAbenteuerbuilder::cmdSpielerdeckwaehlen_Click() {}
void frmAbenteuerbuilder::cmdGegnerdeckwaehlen_Click() {}
