#include "preview/frmInventory.h"

frmInventory::frmInventory() : GlobalForm("frmInventory") {}
void frmInventory::Form_Load() {}
void frmInventory::Image1_Click() {}
void frmInventory::Image2_Click() {}
void frmInventory::Image3_Click() {
    unload();
}
