#include "common/picture_drawing.h"

#include <gtest/gtest.h>

using namespace drawing;

namespace {

uint32_t alphaAt(const platform::PicturePtr& picture, int x, int y) {
    return picture->argb[y * picture->width + x] >> 24;
}

}  // namespace

// Painting only the pixels around a shape must give what painting the whole
// canvas gives: the box may not cut off the shape's smoothed edge.
TEST(PictureDrawing, PixelsAroundAShapeHoldItsSmoothedEdge) {
    const struct {
        float cx, cy, halfWidth, halfHeight;
    } cases[] = {{10.f, 10.f, 4.f, 4.f}, {10.3f, 9.7f, 4.f, 2.5f}, {1.2f, 18.9f, 6.f, 3.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << ", " << c.cy);
        auto shape = [&](float x, float y) {
            return roundedBox(x, y, c.cx, c.cy, c.halfWidth, c.halfHeight, 1.5f);
        };
        Canvas everywhere(20, 20), around(20, 20);
        everywhere.paint(shape, kWhite);
        around.paintWithin(pixelsAround(c.cx, c.cy, c.halfWidth, c.halfHeight), shape, kWhite);
        EXPECT_EQ(around.finish()->argb, everywhere.finish()->argb);
    }
}

// A box's shape covers exactly its pixels; an outline two pixels thick covers
// the box's border pixels and those just outside it.
TEST(PictureDrawing, FilledBoxAndOutlineFollowTheBoxesPixels) {
    const PixelBox box{3, 4, 6, 5};
    Canvas filledCanvas(12, 12), outlineCanvas(12, 12);
    filledCanvas.paint(filled(box, 0), kWhite);
    outlineCanvas.paint(outline(box, 0, 2), kWhite);
    const platform::PicturePtr inside = filledCanvas.finish(), edge = outlineCanvas.finish();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inBox = x >= 3 && x < 9 && y >= 4 && y < 9;
            EXPECT_EQ(alphaAt(inside, x, y), inBox ? 255u : 0u) << x << ", " << y;
        }
    const int middleY = 6;
    for (int x = 0; x < 12; ++x) {
        const bool onEdge = x == 2 || x == 3 || x == 8 || x == 9;
        EXPECT_EQ(alphaAt(edge, x, middleY), onEdge ? 255u : 0u) << x;
    }
}
