/*
 * Builds the preview page picture on a Canvas. previewPagePicture paints layers in a fixed order,
 * each over the ones before, and returns what canvas.finish() gives. Each painter describes shapes
 * as functions of a point, joins them with std::min and cuts one from another with std::max, and
 * limits work to a pixel box passed to paintWithin. Every position comes from the
 * PreviewPageLayout boxes.
 */
#include "preview/preview_artwork.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace drawing;

namespace {

const Rgb kLeatherLight{74, 50, 36};
const Rgb kLeatherDark{20, 13, 10};
const Rgb kGold{206, 164, 82};
const Rgb kGoldDark{128, 94, 40};
const Rgb kRibbon{112, 26, 30};
// Also fills the scroll marks' inner disc, so the medallions' faces match the text panel.
const Rgb kPanel{16, 20, 34};
const Rgb kBag{146, 94, 52};
const Rgb kBagDark{96, 58, 30};
const Rgb kSign{28, 122, 62};

void paintCover(Canvas& canvas) {
    // With dx and dy scaled by the centre, the centre gives edge 0, a side's midpoint (0, cy)
    // gives 0.5 and a corner reaches 1.
    const float cx = canvas.width() / 2.f, cy = canvas.height() / 2.f;
    // Creases run in waves: sin(x * 0.017 + 3 sin(y * 0.029)), from tables of
    // the column's and the row's part.
    std::vector<float> sinX(canvas.width()), cosX(canvas.width());
    // sin(a + b) = sin a cos b + cos a sin b, so width plus height trig calls replace one pair per
    // pixel.
    std::vector<float> sinY(canvas.height()), cosY(canvas.height());
    for (int x = 0; x < canvas.width(); ++x)
        sinX[x] = std::sin(x * 0.017f), cosX[x] = std::cos(x * 0.017f);
    for (int y = 0; y < canvas.height(); ++y) {
        const float wave = 3.f * std::sin(y * 0.029f);
        sinY[y] = std::sin(wave), cosY[y] = std::cos(wave);
    }
    canvas.shade([&](int x, int y) {
        const float dx = (x - cx) / cx, dy = (y - cy) / cy;
        const float edge = std::min(1.f, (dx * dx + dy * dy) / 2);
        // Maps the wave from -1..1 to 0..1.
        const float crease = 0.5f + 0.5f * (sinX[x] * cosY[y] + cosX[x] * sinY[y]);
        // The weight tops out at 0.85 + 0.1 = 0.95, so no pixel is pure kLeatherDark.
        const Rgb colour = mix(kLeatherLight, kLeatherDark, edge * 0.85f + crease * 0.1f);
        return scaled(colour, 1.f + grain(x, y) * 0.06f);
    });
    // The gold frame lies near the edges: only the strips along them are painted.
    const int w = canvas.width(), h = canvas.height(), strip = 20;
    // Top and bottom strips run the full width; the side strips lie between them, so no corner is
    // painted twice.
    const PixelBox strips[] = {{0, 0, w, strip},
                               {0, h - strip, w, strip},
                               {0, strip, strip, h - 2 * strip},
                               {w - strip, strip, strip, h - 2 * strip}};
    const PixelBox page{0, 0, w, h};
    for (const PixelBox& edge : strips) {
        // Both outlines sit on the page shrunk by 9 and by 15 pixels, which lies within the
        // 20-pixel strips.
        canvas.paintWithin(edge, outline(grown(page, -9), 10, 3), kGold, 0.9f);
        canvas.paintWithin(edge, outline(grown(page, -15), 7, 1.2f), kGold, 0.7f);
    }
}

void paintHeadingRibbon(Canvas& canvas, PixelBox heading) {
    // The band reaches 14 pixels past the heading at each side and 5 above and below it.
    const PixelBox band{heading.left - 14, heading.top - 5, heading.width + 28,
                        heading.height + 10};
    const float cy = band.centreY(), half = band.height / 2.f;
    // The tails: notched ends reaching out behind the band.
    for (float side : {-1.f, 1.f}) {
        const float inner = side < 0 ? band.left + 6.f : band.left + band.width - 6.f;
        // For the left tail inner is band.left + 6 and outer lies 34 pixels further left, at
        // band.left - 28.
        const float outer = inner + side * 34;
        // The box is padded by 2 at each side and 8 downwards, since the tail lies 4 pixels below
        // the band's centre.
        const PixelBox area{static_cast<int>(std::min(inner, outer)) - 2, band.top,
                            static_cast<int>(std::fabs(outer - inner)) + 4, band.height + 8};
        auto tail = [=](float x, float y) {
            const float body =
                std::max({std::fabs(y - cy - 4) - half, side * (inner - x), side * (x - outer)});
            const float notch = triangle(x, y, outer, cy + 4 - half, outer, cy + 4 + half,
                                         outer - side * 10, cy + 4);
            // Cuts from the tail the triangle whose apex lies 10 pixels inward from its outer end.
            return std::max(body, -notch);
        };
        // Tails go first and darker, so the band covers their inner ends.
        canvas.paintWithin(area, tail, scaled(kRibbon, 0.65f));
    }
    canvas.paintWithin(grown(band, 2), filled(band, 3), kRibbon);
    canvas.paintWithin(grown(band, 2), outline(grown(band, -3), 2, 1.2f), kGold, 0.8f);
}

void paintTextPanel(Canvas& canvas, PixelBox text) {
    const PixelBox panel = grown(text, 9);
    // Each paint box is the panel grown by 2 more, so the outline along the panel's edge is not
    // clipped.
    canvas.paintWithin(grown(panel, 2), filled(panel, 8), kPanel, 0.85f);
    canvas.paintWithin(grown(panel, 2), outline(panel, 8, 2.5f), kGold, 0.9f);
    canvas.paintWithin(grown(panel, 2), outline(grown(panel, -4), 5, 1), kGoldDark);
}

// A gold medallion with an arrow to a bar: up to the story's start, down to its end.
void paintScrollMark(Canvas& canvas, PixelBox box, float direction) {
    const float cx = box.centreX(), cy = box.centreY();
    const float r = std::min(box.width, box.height) / 2.f - 1;
    canvas.paintWithin(
        grown(box, 2), [&](float x, float y) { return circle(x, y, cx, cy, r); }, kGoldDark);
    canvas.paintWithin(
        grown(box, 2), [&](float x, float y) { return circle(x, y, cx, cy, r - 2.5f); }, kPanel);
    // Direction 1 points up; for r = 20 and cy = 50 the tip lies at 41, the base at 57 and the bar
    // at 37.6.
    const float tipY = cy - direction * r * 0.45f, baseY = cy + direction * r * 0.35f;
    const float barY = cy - direction * r * 0.62f;
    canvas.paintWithin(
        box,
        [&](float x, float y) {
            return std::min({triangle(x, y, cx, tipY, cx - r * 0.45f, baseY, cx + r * 0.45f, baseY),
                             stroke(x, y, cx - r * 0.42f, barY, cx + r * 0.42f, barY, 2.5f)});
        },
        kGold);
}

void paintBackpack(Canvas& canvas, PixelBox box) {
    const float cx = box.centreX(), cy = box.centreY();
    // Half extents, with a 2-pixel margin inside the box.
    const float w = box.width / 2.f - 2, h = box.height / 2.f - 2;
    const float bodyTop = cy - h * 0.45f;
    // The carrying loop, then the body, the flap, the straps and the buckle.
    canvas.paintWithin(
        box,
        [&](float x, float y) {
            // The max with y - bodyTop keeps only the ring's part above the body's top, leaving a
            // loop.
            return std::max(ring(x, y, cx, bodyTop, w * 0.42f, 2.5f), y - bodyTop);
        },
        kBagDark);
    // The body is painted after the loop, so it covers the loop's lower ends.
    canvas.paintWithin(
        box,
        [&](float x, float y) {
            return roundedBox(x, y, cx, cy + h * 0.25f, w, h * 0.72f, w * 0.45f);
        },
        kBag);
    canvas.paintWithin(
        box,
        [&](float x, float y) {
            return roundedBox(x, y, cx, bodyTop + h * 0.28f, w * 0.92f, h * 0.3f, w * 0.4f);
        },
        kBagDark);
    for (float side : {-0.45f, 0.45f})
        canvas.paintWithin(
            box,
            [&](float x, float y) {
                return stroke(x, y, cx + side * w, bodyTop + h * 0.4f, cx + side * w, cy + h * 0.8f,
                              2.5f);
            },
            kBagDark);
    canvas.paintWithin(
        box,
        [&](float x, float y) {
            // Taking fabs and subtracting 0.8 turns the small box into a thin frame along its
            // edge.
            return std::fabs(roundedBox(x, y, cx, bodyTop + h * 0.62f, 3.5f, 3, 1)) - 0.8f;
        },
        kGold);
}

// An exit sign: a green plate with a door and an arrow out of it.
void paintExitSign(Canvas& canvas, PixelBox box) {
    const PixelBox plate = grown(box, -2);
    canvas.paintWithin(box, filled(plate, 5), kSign);
    canvas.paintWithin(box, outline(grown(plate, -2), 4, 1.5f), kWhite);
    const float cy = box.centreY(), s = plate.height * 0.8f;
    const float doorX = box.centreX() - s * 0.45f;
    canvas.paintWithin(
        box,
        [&](float x, float y) {
            // The same fabs trick draws the door as a frame rather than a solid block.
            return std::fabs(roundedBox(x, y, doorX, cy, s * 0.2f, s * 0.36f, 1)) - 1.2f;
        },
        kWhite);
    const float tipX = box.centreX() + s * 0.6f;
    canvas.paintWithin(
        box,
        [&](float x, float y) {
            // The shaft stops 0.2 s before the tip so the triangular head closes the arrow.
            return std::min(stroke(x, y, doorX, cy, tipX - s * 0.2f, cy, 3),
                            triangle(x, y, tipX - s * 0.25f, cy - s * 0.2f, tipX - s * 0.25f,
                                     cy + s * 0.2f, tipX, cy));
        },
        kWhite);
}

}  // namespace

platform::PicturePtr previewPagePicture(const PreviewPageLayout& layout) {
    Canvas canvas(layout.width, layout.height);
    // The cover shades every pixel, so it must come first; later painters lie over it.
    paintCover(canvas);
    paintHeadingRibbon(canvas, layout.heading);
    paintTextPanel(canvas, layout.text);
    paintScrollMark(canvas, layout.up, 1);
    paintScrollMark(canvas, layout.down, -1);
    paintBackpack(canvas, layout.backpack);
    paintExitSign(canvas, layout.exit);
    return canvas.finish();
}
