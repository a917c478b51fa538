#include "adventure/frmAbenteuerbuilder.h"

void frmAbenteuerbuilder::cmdNeuerAbschnitt_Click() {}
bool frmAbenteuerbuilder::fctSchonVorhanden(int16_t) {
    return true;
}
void frmAbenteuerbuilder::fctFuelleUeberschrifften() {}
bool frmAbenteuerbuilder::fctUeberschriftSchonVorhanden(const std::string&) {
    return false;
}
bool frmAbenteuerbuilder::fctNeuerAbschnitt(const std::string&, const std::string&,
                                            const std::string&, const std::string&) {
    return false;
}
