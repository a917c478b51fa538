#include "preview/frmVorschau.h"

frmVorschau::frmVorschau() : GlobalForm("frmVorschau") {}
void frmVorschau::Form_Load() {
    bolGeladen = true;
}
void frmVorschau::Form_Unload(int&) {
    bolGeladen = false;
}
void frmVorschau::cmdExit_Click() {}
void frmVorschau::picBeenden_Click() {}
void frmVorschau::cmdStati_Click() {}
void frmVorschau::Command1_Click() {}
void frmVorschau::picUp_Click() {}
void frmVorschau::picDown_Click() {}
void frmVorschau::picRucksack_Click() {}
