#pragma once

#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/forms/list_controls.h"

// The items the player carries: the status entries with "_inv" and "true".
class frmInventory : public platform::GlobalForm<frmInventory> {
  public:
    frmInventory();

    void Form_Load() override;
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();

    platform::ListBox lstAusruestung{*this, "lstAusruestung"};
    platform::Image Image1{*this, "Image1"};
    platform::Image Image2{*this, "Image2"};
    platform::Image Image3{*this, "Image3"};
};
