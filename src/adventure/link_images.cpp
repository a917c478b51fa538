#include "adventure/frmAbenteuerbuilder.h"

void frmAbenteuerbuilder::imgWeiter_Click() {}
void frmAbenteuerbuilder::imgA_Click() {}
void frmAbenteuerbuilder::imgB_Click() {}
void frmAbenteuerbuilder::imgC_Click() {}
void frmAbenteuerbuilder::imgDuell_Click() {}
