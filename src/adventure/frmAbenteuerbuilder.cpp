#include "adventure/frmAbenteuerbuilder.h"

using namespace platform;

frmAbenteuerbuilder::frmAbenteuerbuilder() : GlobalForm("frmAbenteuerbuilder") {}

void frmAbenteuerbuilder::Form_Load() {}
void frmAbenteuerbuilder::subFuelleZiele() {}
void frmAbenteuerbuilder::lstKnoten_Click() {}
int16_t frmAbenteuerbuilder::fctFindeKnoten(const std::string&) { return -1; }
void frmAbenteuerbuilder::subGibKnotenInfoZurueck(int16_t, std::string&, std::string&,
                                                  std::string&, std::string&) {}
