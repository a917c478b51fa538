/*
 * Paints the inventory window's backpack picture: a shaded leather body on a dark surround, a flap
 * with two buckles, a riveted frame round the list and a pocket with brass plates for up, down and
 * close. Shapes are functions of a pixel's position. Negating the body's shape paints what lies
 * outside it. Later paints cover earlier ones, so the plates, painted last, sit on the pocket.
 */
#include "preview/inventory_artwork.h"

#include <algorithm>
#include <cmath>

using namespace drawing;

namespace {

// The leather, its seams and their thread.
constexpr Rgb kLeather{140, 92, 52}, kDarkLeather{104, 64, 34};
constexpr Rgb kSeam{58, 36, 18}, kThread{226, 200, 150};
// The brass of rivets, buckles and plates.
constexpr Rgb kBrass{206, 164, 74}, kBrassShine{250, 226, 150};
// What lies around the backpack.
constexpr Rgb kSurround{34, 26, 20};

// A row of short stitches from a to b.
void paintStitches(Canvas& canvas, float ax, float ay, float bx, float by) {
    const float distance = length(bx - ax, by - ay);
    const int count = static_cast<int>(distance / 8);
    for (int i = 0; i < count; ++i) {
        // Stitches start 8 px apart and each runs from 1 to 5 px into its 8: a 100 px seam gives
        // 12 stitches, the first from t = 0.01 to 0.05, and the last 4 px stay bare.
        const float t0 = (i * 8.f + 1) / distance, t1 = (i * 8.f + 5) / distance;
        const float sx = ax + (bx - ax) * t0, sy = ay + (by - ay) * t0;
        const float ex = ax + (bx - ax) * t1, ey = ay + (by - ay) * t1;
        // Each stitch is painted only within a small box around its middle, not over the whole
        // canvas.
        canvas.paintWithin(
            pixelsAround((sx + ex) / 2, (sy + ey) / 2, 4, 4),
            [&](float x, float y) { return stroke(x, y, sx, sy, ex, ey, 1.6f); }, kThread, 0.85f);
    }
}

void paintRivet(Canvas& canvas, float cx, float cy) {
    const PixelBox area = pixelsAround(cx, cy, 4, 4);
    // Three layers: a darker rim of radius 4, the brass of radius 3, then a highlight shifted up
    // and to the left.
    canvas.paintWithin(
        area, [&](float x, float y) { return circle(x, y, cx, cy, 4); }, scaled(kBrass, 0.6f));
    canvas.paintWithin(
        area, [&](float x, float y) { return circle(x, y, cx, cy, 3); }, kBrass);
    canvas.paintWithin(
        area, [&](float x, float y) { return circle(x, y, cx - 1, cy - 1, 1.2f); }, kBrassShine,
        0.9f);
}

// A buckle on the flap: a brass ring over a strap.
void paintBuckle(Canvas& canvas, float cx, float cy) {
    const PixelBox area = pixelsAround(cx, cy, 14, 16);
    canvas.paintWithin(
        area, [&](float x, float y) { return roundedBox(x, y, cx, cy, 9, 16, 2); },
        scaled(kDarkLeather, 0.8f));
    // The absolute distance minus 1.8 keeps a band 1.8 px wide on either side of the box's edge,
    // so the buckle is a ring with the strap showing through it.
    canvas.paintWithin(
        area,
        [&](float x, float y) { return std::fabs(roundedBox(x, y, cx, cy + 4, 12, 9, 3)) - 1.8f; },
        kBrass);
    canvas.paintWithin(
        area, [&](float x, float y) { return stroke(x, y, cx, cy - 3, cx, cy + 11, 1.6f); },
        scaled(kBrass, 0.7f));
}

enum class Glyph { Up, Down, Close };

// A brass plate with the glyph of what a click there does.
void paintPlate(Canvas& canvas, PixelBox area, Glyph glyph) {
    const float cx = area.centreX(), cy = area.centreY();
    const float halfW = area.width / 2.f - 2.5f, halfH = area.height / 2.f - 2.5f;
    // A plate 33 x 31 px gives halfW 14, halfH 13 and a corner radius of (13 + 1.5) * 0.45 =
    // 6.525.
    const float radius = (std::min(halfW, halfH) + 1.5f) * 0.45f;
    canvas.paintWithin(area, filled(grown(area, -1), radius), scaled(kBrass, 0.55f));
    canvas.paintWithin(
        area, [&](float x, float y) { return roundedBox(x, y, cx, cy, halfW, halfH, radius - 1); },
        kBrass);
    canvas.paintWithin(
        area,
        [&](float x, float y) {
            return roundedBox(x, y, cx, cy - halfH * 0.5f, halfW - 3, halfH * 0.3f, halfH * 0.3f);
        },
        kBrassShine, 0.45f);

    const float s = std::min(halfW, halfH) * 0.62f;
    auto arrow = [&](float direction) {
        // For that plate s is 13 * 0.62 = 8.06. Direction 1 puts the tip s above the centre and
        // the base 0.7 s below it; -1 mirrors both for Down.
        const float tipY = cy - direction * s, baseY = cy + direction * s * 0.7f;
        return [=](float x, float y) {
            return triangle(x, y, cx, tipY, cx - s, baseY, cx + s, baseY);
        };
    };
    switch (glyph) {
        case Glyph::Up:
            canvas.paintWithin(area, arrow(1), kSeam);
            break;
        case Glyph::Down:
            canvas.paintWithin(area, arrow(-1), kSeam);
            break;
        case Glyph::Close:
            canvas.paintWithin(
                area,
                [&](float x, float y) {
                    // The smaller of the two distances joins the two strokes into one cross.
                    return std::min(stroke(x, y, cx - s, cy - s, cx + s, cy + s, 3.2f),
                                    stroke(x, y, cx - s, cy + s, cx + s, cy - s, 3.2f));
                },
                kSeam);
            break;
    }
}

}  // namespace

platform::PicturePtr inventoryPicture(const InventoryLayout& layout) {
    Canvas canvas(layout.width, layout.height);
    const int w = layout.width, h = layout.height;

    // The leather body, darker towards the bottom, on a dark surround.
    canvas.shade([&](int x, int y) {
        // The shade runs from 1 at the top row to 0.75 at the bottom; grain and a sine add a faint
        // fibre on top.
        const float shadow = 1.f - 0.25f * static_cast<float>(y) / h;
        const float fibre = 1.f + grain(x, y) * 0.05f + std::sin(y * 0.21f + x * 0.05f) * 0.02f;
        return scaled(kLeather, shadow * fibre);
    });
    // The body leaves 4 px at each side, 15 at the top and 3 at the bottom.
    const PixelBox body{4, 15, w - 8, h - 18};
    canvas.paint([around = filled(body, 30)](float x, float y) { return -around(x, y); },
                 kSurround);
    canvas.paint(outline(body, 30, 5), kSeam);

    // The flap over the top with its two buckles.
    const PixelBox flap{12, 2, w - 24, 38};
    // The flap runs from y 2 to 40, 12 px in from each side, and its paint is kept to a box 2 px
    // larger.
    canvas.paintWithin(grown(flap, 2), filled(flap, 16), kDarkLeather);
    canvas.paintWithin(grown(flap, 2), outline(flap, 16, 3), kSeam);
    paintStitches(canvas, flap.left + 14.f, 34, flap.left + flap.width - 14.f, 34);
    paintBuckle(canvas, w * 0.27f, 20);
    paintBuckle(canvas, w * 0.73f, 20);

    // The framed list area with a rivet at each corner.
    const PixelBox frame = grown(layout.list, 6);
    canvas.paintWithin(frame, filled(frame, 8), kSeam);
    canvas.paintWithin(frame, filled(grown(layout.list, 2), 3), scaled(kSeam, 0.6f));
    for (float x : {frame.left + 4.f, frame.left + frame.width - 4.f})
        for (float y : {frame.top + 4.f, frame.top + frame.height - 4.f}) paintRivet(canvas, x, y);

    // The pocket below the list, with the plates for up, down and close.
    const int pocketTop = layout.list.top + layout.list.height + 5;
    // The pocket starts 5 px below the list and ends 4 px above the bottom: a list ending at 280
    // in a picture 334 px high leaves it 45 px high.
    const PixelBox pocket{14, pocketTop, w - 28, h - 4 - pocketTop};
    canvas.paintWithin(pocket, filled(pocket, 12), kDarkLeather);
    paintStitches(canvas, pocket.left + 10.f, pocketTop + 4.f, pocket.left + pocket.width - 10.f,
                  pocketTop + 4.f);
    // The side seams between flap and pocket.
    for (float x : {body.left + 9.f, body.left + body.width - 9.f})
        paintStitches(canvas, x, 44, x, pocketTop - 4.f);
    paintPlate(canvas, layout.up, Glyph::Up);
    paintPlate(canvas, layout.down, Glyph::Down);
    paintPlate(canvas, layout.close, Glyph::Close);
    return canvas.finish();
}
