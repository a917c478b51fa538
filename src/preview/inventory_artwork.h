#pragma once

// The inventory window's background, drawn by code: an open backpack of
// leather with a framed list area and three brass plates that mark the click
// areas for up, down and close.

#include "platform/forms/types.h"

struct PixelRect {
    int left, top, width, height;
};

struct InventoryLayout {
    int width, height;  // the whole picture
    PixelRect list;     // where the item list lies
    PixelRect up, down, close;
};

platform::PicturePtr inventoryPicture(const InventoryLayout& layout);
