/*
 * Paints the card back on a canvas in layers, each over the last: a shaded blue ground, a gold rim
 * and inner outline, two rings, three stars and a dark centre dot. The finished picture is drawn
 * on the first call to cardBackPicture and kept.
 */
#include "deck/deck_artwork.h"

#include <cmath>
#include <utility>

#include "common/picture_drawing.h"

using namespace drawing;

namespace {

const Rgb kGold{214, 172, 74};
const Rgb kDeepBlue{24, 38, 86};
const Rgb kNight{10, 16, 40};

void paintStar(Canvas& canvas, float cx, float cy, float reach, float width) {
    // Each point is a triangle whose tip lies reach pixels out from the centre. Its base runs
    // through the centre, at right angles to the direction, width to each side. For direction (1,
    // 0) the base runs from (cx, cy+width) to (cx, cy−width) and the tip is at (cx+reach, cy).
    for (const auto& direction : {std::pair{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}}) {
        const float dx = direction.first, dy = direction.second;
        const float tipX = cx + dx * reach, tipY = cy + dy * reach;
        canvas.paint(
            [&](float x, float y) {
                return triangle(x, y, tipX, tipY, cx - dy * width, cy + dx * width, cx + dy * width,
                                cy - dx * width);
            },
            kGold);
    }
}

platform::PicturePtr drawCardBack() {
    const int w = kCardPictureWidth, h = kCardPictureHeight;
    Canvas canvas(w, h);
    const float cx = w / 2.f, cy = h / 2.f;
    canvas.shade([&](int x, int y) {
        // dx and dy run from −1 to 1 across the card. Their squared sum over 1.6 is capped at 1,
        // so the centre is pure deep blue and the corners (2/1.6 > 1) are pure night blue. The
        // result is then brightened or darkened by 0.03 times grain.
        const float dx = (x - cx) / cx, dy = (y - cy) / cy;
        return scaled(mix(kDeepBlue, kNight, std::min(1.f, (dx * dx + dy * dy) / 1.6f)),
                      1.f + grain(x, y) * 0.03f);
    });
    // A gold rim: everything outside the rounded inner card.
    const auto inner = filled(grown({0, 0, w, h}, -6), 8);
    canvas.paint([&](float x, float y) { return -inner(x, y); }, kGold);
    canvas.paint(outline(grown({0, 0, w, h}, -12), 6, 1.2f), kGold, 0.8f);
    canvas.paint([&](float x, float y) { return ring(x, y, cx, cy, 52, 3); }, kGold);
    canvas.paint([&](float x, float y) { return ring(x, y, cx, cy, 44, 1.2f); }, kGold, 0.7f);
    paintStar(canvas, cx, cy, 70, 11);
    // The two small stars sit 100 pixels above and below the large one.
    paintStar(canvas, cx, cy - 100, 12, 3);
    paintStar(canvas, cx, cy + 100, 12, 3);
    // Painted last, so the dark dot covers the middle of the large star.
    canvas.paint([&](float x, float y) { return circle(x, y, cx, cy, 8); }, kNight);
    return canvas.finish();
}

}  // namespace

platform::PicturePtr cardBackPicture() {
    // A function-local static: it is drawn on the first call only, and every later call returns
    // the same value.
    static const platform::PicturePtr picture = drawCardBack();
    return picture;
}
