#include "adventure/frmAbenteuerbuilder.h"
#include "preview/frmVorschau.h"

void frmVorschau::txtAuswahlA_Click() {}
void frmVorschau::txtAuswahlB_Click() {}
void frmVorschau::txtAuswahlC_Click() {}
void frmVorschau::txtAuswahlD_Click() {}
void frmVorschau::imgA_Click() {}
void frmVorschau::imgB_Click() {}
void frmVorschau::imgC_Click() {}
void frmVorschau::imgDuell_Click() {}
void frmVorschau::imgWeiter_Click() {}
void frmVorschau::lstAbschnitte_Click() {}
void frmVorschau::subAuswahlD() {}
void frmVorschau::subSpringe(int) {}
void frmAbenteuerbuilder::cmdVorschau_Click() {}
