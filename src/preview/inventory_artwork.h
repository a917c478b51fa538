#pragma once

// The inventory window's background, drawn by code: an open backpack of
// leather with a framed list area and three brass plates that mark the click
// areas for up, down and close.

#include "common/picture_drawing.h"
#include "platform/forms/types.h"

struct InventoryLayout {
    int width, height;       // the whole picture
    drawing::PixelBox list;  // where the item list lies
    drawing::PixelBox up, down, close;
};

platform::PicturePtr inventoryPicture(const InventoryLayout& layout);
