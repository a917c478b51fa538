/*
 * Draws the editor's pictures in code on a drawing Canvas. Each shape goes to paint as a function
 * of the pixel position that is negative inside the shape (the diamond's |dx|+|dy|−6 shows this),
 * together with a colour and an opacity, and shapes are laid on in call order. parchmentPicture
 * first shades every pixel, then adds the frame and the emblem. linkButtonPicture keeps one slot
 * per LinkButton and hands out a lazily drawn picture, which drawLinkButton builds from a rim, a
 * body, a highlight and the link's glyph.
 */
#include "adventure/editor_artwork.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "common/picture_drawing.h"

using namespace drawing;

namespace {

const Rgb kInk{92, 58, 28};

void paintFrame(Canvas& canvas) {
    // Frame lines are bands of the given thickness centred on the outline of a rounded box inset
    // 11 and 17 px from each edge. The absolute value of the box function is near zero along the
    // outline, so subtracting half the thickness leaves a line of thickness 3 or 1.2 px.
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const float cx = w / 2, cy = h / 2;
    for (const auto& line : {std::pair{11.f, 3.f}, std::pair{17.f, 1.2f}}) {
        const float inset = line.first, thickness = line.second;
        canvas.paint(
            [&](float x, float y) {
                return std::fabs(roundedBox(x, y, cx, cy, cx - inset, cy - inset, 6)) -
                       thickness / 2;
            },
            kInk, 0.85f);
    }
    // A small diamond in every corner between the two lines.
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            // Diamond centres sit 26 px in from both edges and reach 6 px along each axis.
            // Dividing by 1.4, about √2, brings the |dx|+|dy| measure near the true distance to
            // the slanted edges.
            const float mx = cx + sx * (cx - 26), my = cy + sy * (cy - 26);
            canvas.paint(
                [&](float x, float y) {
                    return (std::fabs(x - mx) + std::fabs(y - my) - 6) / 1.4f;
                },
                kInk, 0.8f);
        }
}

void paintCompassEmblem(Canvas& canvas) {
    const float cx = canvas.width() / 2.f, cy = canvas.height() / 2.f;
    // On a 400×300 page, cx=200 and cy=150, so the radius is 0.45·150 = 67.5 px. The inner ring
    // lies at 0.85 of that, 57.4 px.
    const float radius = std::min(cx, cy) * 0.45f;
    canvas.paint([&](float x, float y) { return ring(x, y, cx, cy, radius, 3); }, kInk, 0.22f);
    canvas.paint([&](float x, float y) { return ring(x, y, cx, cy, radius * 0.85f, 1.5f); }, kInk,
                 0.22f);
    const float width = radius * 0.16f;
    for (const auto& direction : {std::pair{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}}) {
        const float dx = direction.first, dy = direction.second;
        // Each point runs from a tip at 1.1 radius out along its direction to a base through the
        // centre, perpendicular to it, with half-width 0.16 radius. For (1,0) the base corners are
        // (cx, cy+width) and (cx, cy−width).
        const float tipX = cx + dx * radius * 1.1f, tipY = cy + dy * radius * 1.1f;
        canvas.paint(
            [&](float x, float y) {
                return triangle(x, y, tipX, tipY, cx - dy * width, cy + dx * width, cx + dy * width,
                                cy - dx * width);
            },
            kInk, 0.2f);
    }
}

// --- link button glyphs, centred on (cx, cy), sized by the button height ---

void paintDoubleArrow(Canvas& c, float cx, float cy, float s) {
    // With s = 24 px the two right-pointing triangles span cx−7.68…cx+2.4 and cx+4.32…cx+14.4,
    // each 14.4 px tall.
    for (float offset : {-0.32f * s, 0.18f * s})
        c.paint(
            [&](float x, float y) {
                return triangle(x, y, cx + offset, cy - 0.3f * s, cx + offset, cy + 0.3f * s,
                                cx + offset + 0.42f * s, cy);
            },
            kWhite);
}

void paintLetter(Canvas& c, char letter, float cx, float cy, float s) {
    const float t = 0.1f * s, top = cy - 0.28f * s, bottom = cy + 0.28f * s;
    // Glyphs are scaled by s, which is the button height, so they keep their shape at any button
    // width.
    if (letter == 'A') {
        c.paint(
            [&](float x, float y) {
                return std::min({stroke(x, y, cx - 0.2f * s, bottom, cx, top, t),
                                 stroke(x, y, cx, top, cx + 0.2f * s, bottom, t),
                                 stroke(x, y, cx - 0.1f * s, cy + 0.07f * s, cx + 0.1f * s,
                                        cy + 0.07f * s, t)});
            },
            kWhite);
    } else if (letter == 'B') {
        const float left = cx - 0.15f * s, bowl = 0.14f * s;
        // The max with left+0.12s−x keeps only the ring's right half. The two bowls have radius
        // bowl and are centred at cy±bowl, so they meet at the middle bar.
        auto halfRing = [&](float x, float y, float centreY) {
            return std::max(ring(x, y, left + 0.12f * s, centreY, bowl, t), left + 0.12f * s - x);
        };
        c.paint(
            [&](float x, float y) {
                return std::min({stroke(x, y, left, top, left, bottom, t),
                                 stroke(x, y, left, top, left + 0.12f * s, top, t),
                                 stroke(x, y, left, cy, left + 0.12f * s, cy, t),
                                 stroke(x, y, left, bottom, left + 0.12f * s, bottom, t),
                                 halfRing(x, y, cy - bowl), halfRing(x, y, cy + bowl)});
            },
            kWhite);
    } else {
        // Any letter other than A or B draws this ring, with everything right of cx+0.14s cut away
        // so the C opens to the right.
        c.paint(
            [&](float x, float y) {
                return std::max(ring(x, y, cx, cy, 0.26f * s, t), x - (cx + 0.14f * s));
            },
            kWhite);
    }
}

void paintCrossedSwords(Canvas& c, float cx, float cy, float s) {
    const float reach = 0.36f * s;
    for (float side : {-1.f, 1.f}) {
        // The blade runs from the hilt at the bottom to the point at the top.
        const float hiltX = cx + side * reach, hiltY = cy + reach;
        const float pointX = cx - side * reach, pointY = cy - reach;
        // The guard sits 0.55 of the way from the centre to the hilt. The cross-piece runs
        // perpendicular to the blade, and each sword's point lies on the opposite side, so the
        // blades cross at the centre.
        const float guardX = cx + side * reach * 0.55f, guardY = cy + reach * 0.55f;
        const float g = 0.1f * s;
        c.paint(
            [&](float x, float y) {
                return std::min({stroke(x, y, guardX, guardY, pointX, pointY, 0.09f * s),
                                 stroke(x, y, guardX - g, guardY + side * g, guardX + g,
                                        guardY - side * g, 0.08f * s),
                                 stroke(x, y, guardX, guardY, hiltX, hiltY, 0.07f * s),
                                 circle(x, y, hiltX, hiltY, 0.06f * s)});
            },
            kWhite);
    }
}

void paintExit(Canvas& c, float cx, float cy, float s) {
    const float doorX = cx - 0.18f * s;
    c.paint(
        [&](float x, float y) {
            // The door is an outlined rounded box left of centre. The arrow's shaft starts inside
            // it and its head ends at cx+0.38s.
            return std::fabs(roundedBox(x, y, doorX, cy, 0.16f * s, 0.3f * s, 0.03f * s)) -
                   0.045f * s;
        },
        kWhite);
    c.paint(
        [&](float x, float y) {
            return std::min(stroke(x, y, doorX, cy, cx + 0.22f * s, cy, 0.09f * s),
                            triangle(x, y, cx + 0.16f * s, cy - 0.16f * s, cx + 0.16f * s,
                                     cy + 0.16f * s, cx + 0.38f * s, cy));
        },
        kWhite);
}

Rgb linkColour(LinkButton link) {
    switch (link) {
        case LinkButton::Weiter:
            return {46, 139, 87};
        case LinkButton::A:
            return {45, 98, 178};
        case LinkButton::B:
            return {204, 122, 28};
        case LinkButton::C:
            return {128, 62, 160};
        case LinkButton::Duell:
            return {178, 34, 34};
        case LinkButton::Beenden:
            return {84, 92, 104};
    }
    // Reached only by a value outside the six enumerators.
    return {0, 0, 0};
}

platform::PicturePtr drawLinkButton(LinkButton link, int width, int height) {
    Canvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float cx = w / 2, cy = h / 2, radius = h * 0.3f;
    const Rgb colour = linkColour(link);
    // Three layers: a rim in the colour darkened to 0.6, the body inset 2 px with a 1.5 px smaller
    // corner radius, and a white highlight at 22 % across the upper part. The corner radius is 0.3
    // of the height.
    canvas.paint(
        [&](float x, float y) { return roundedBox(x, y, cx, cy, cx - 0.5f, cy - 0.5f, radius); },
        scaled(colour, 0.6f));
    canvas.paint(
        [&](float x, float y) { return roundedBox(x, y, cx, cy, cx - 2, cy - 2, radius - 1.5f); },
        colour);
    canvas.paint(
        [&](float x, float y) {
            return roundedBox(x, y, cx, cy - h * 0.2f, cx - 4, h * 0.22f, radius * 0.7f);
        },
        kWhite, 0.22f);
    const float size = h;
    switch (link) {
        case LinkButton::Weiter:
            paintDoubleArrow(canvas, cx, cy, size);
            break;
        case LinkButton::A:
            paintLetter(canvas, 'A', cx, cy, size);
            break;
        case LinkButton::B:
            paintLetter(canvas, 'B', cx, cy, size);
            break;
        case LinkButton::C:
            paintLetter(canvas, 'C', cx, cy, size);
            break;
        case LinkButton::Duell:
            paintCrossedSwords(canvas, cx, cy, size);
            break;
        case LinkButton::Beenden:
            paintExit(canvas, cx, cy, size);
            break;
    }
    return canvas.finish();
}

}  // namespace

platform::PicturePtr parchmentPicture(int width, int height) {
    Canvas canvas(width, height);
    const float cx = width / 2.f, cy = height / 2.f;
    const Rgb light{246, 234, 200}, dark{201, 172, 120};
    canvas.shade([&](int x, int y) {
        const float dx = (x - cx) / cx, dy = (y - cy) / cy;
        // Normalised distance from the centre: 0 at the centre, 0.5 at the middle of a side, 1 in
        // a corner. Squaring it and weighting by 0.9 darkens mainly the edges, while the stain
        // adds at most 0.08.
        const float edge = std::min(1.f, (dx * dx + dy * dy) / 2);
        const float stain = 0.5f + 0.5f * std::sin(x * 0.031f + std::sin(y * 0.023f) * 2.f);
        Rgb colour = mix(light, dark, edge * edge * 0.9f + stain * 0.08f);
        // Grain changes each pixel's brightness by 0.025 times the grain value.
        return scaled(colour, 1.f + grain(x, y) * 0.025f);
    });
    paintFrame(canvas);
    paintCompassEmblem(canvas);
    return canvas.finish();
}

platform::LazyPicturePtr linkButtonPicture(LinkButton link, int width, int height) {
    struct Drawn {
        int width = 0, height = 0;
        platform::LazyPicturePtr picture;
    };
    // One slot per LinkButton, indexed by the enum value 0…5, so the enum must keep exactly these
    // six values in this order. A size change replaces only this slot's reference; a picture
    // already handed out stays with whoever holds it.
    static Drawn drawn[6];
    Drawn& made = drawn[static_cast<int>(link)];
    if (!made.picture || made.width != width || made.height != height)
        made = {width, height, std::make_shared<platform::LazyPicture>([=] {
                    return drawLinkButton(link, width, height);
                })};
    return made.picture;
}
