#include "preview/frmVorschau.h"

void frmVorschau::subBehandleScript() {}
