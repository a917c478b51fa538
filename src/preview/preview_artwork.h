#pragma once

// The preview's page, drawn by code: a dark leather cover with a gold frame, a
// ribbon behind the heading, a framed panel behind the story and the answers,
// and the marks of the click areas: arrows to the story's start and end at
// its left, a backpack at the right and an exit sign at the bottom centre.

#include "common/picture_drawing.h"
#include "platform/forms/types.h"

// Where things lie on the page, in pixels from its top left corner.
struct PreviewPageLayout {
    int width = 0, height = 0;  // the whole picture
    drawing::PixelBox heading;  // the section heading
    drawing::PixelBox text;     // the story and the answers below it
    drawing::PixelBox up, down, backpack, exit;
};

platform::PicturePtr previewPagePicture(const PreviewPageLayout& layout);
