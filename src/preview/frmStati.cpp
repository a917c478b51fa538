#include "preview/frmStati.h"

frmStati::frmStati() : GlobalForm("frmStati") {}
void frmStati::cmdAufTrue_Click() {}
void frmStati::cmdAufFalsch_Click() {}
void frmStati::cmdClear_Click() {}
void frmStati::cmdLaden_Click() {}
void frmStati::cmdSpeichern_Click() {}
void frmStati::cmdClose_Click() {
    hide();
}
void frmStati::Form_Deactivate() {}
void frmStati::userClose() {
    hide();
}
