#include "preview/inventory_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct Colour {
    float r, g, b;
};

Colour darker(Colour c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

const Colour kSurround{34, 26, 20};
const Colour kLeather{140, 92, 52};
const Colour kDarkLeather{104, 64, 34};
const Colour kSeam{58, 36, 18};
const Colour kThread{226, 200, 150};
const Colour kBrass{206, 164, 74};
const Colour kBrassShine{250, 226, 150};

// --- shapes as signed distances in pixels, negative inside ---

float roundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x - cx) - halfW + radius;
    const float qy = std::fabs(y - cy) - halfH + radius;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) -
           radius;
}

float segment(float x, float y, float ax, float ay, float bx, float by, float thickness) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(x - ax - dx * t, y - ay - dy * t) - thickness / 2;
}

// An isosceles triangle with its tip at (cx, tipY) and its base at baseY.
float arrowHead(float x, float y, float cx, float tipY, float baseY, float halfBase) {
    const float height = std::fabs(baseY - tipY);
    const float down =
        baseY > tipY ? y - tipY : tipY - y;  // distance from the tip, along the arrow
    const float side =
        (std::fabs(x - cx) * height - (down)*halfBase) / std::hypot(height, halfBase);
    return std::max({side, -down, down - height});
}

// A box in pixel coordinates with its centre and half sizes.
struct Box {
    float cx, cy, halfW, halfH;
    static Box around(const PixelRect& r, float grow = 0) {
        return {r.left + r.width / 2.f, r.top + r.height / 2.f, r.width / 2.f + grow,
                r.height / 2.f + grow};
    }
    float distance(float x, float y, float radius) const {
        return roundedBox(x, y, cx, cy, halfW, halfH, radius);
    }
};

// An opaque picture that shapes are painted into with smooth edges.
class Painter {
  public:
    Painter(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    template <class ColourAt>
    void shade(ColourAt colourAt) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels_[y * width_ + x] = colourAt(x, y);
    }

    // Paints what the shape covers; only pixels inside the bounds are looked at.
    template <class Distance>
    void fill(const Box& bounds, Distance distance, Colour colour, float opacity = 1.f) {
        const int x0 = std::max(0, static_cast<int>(bounds.cx - bounds.halfW) - 2);
        const int x1 = std::min(width_, static_cast<int>(bounds.cx + bounds.halfW) + 3);
        const int y0 = std::max(0, static_cast<int>(bounds.cy - bounds.halfH) - 2);
        const int y1 = std::min(height_, static_cast<int>(bounds.cy + bounds.halfH) + 3);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float cover = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
                if (cover <= 0) continue;
                Colour& p = pixels_[y * width_ + x];
                const float a = cover * opacity;
                p = {p.r + (colour.r - p.r) * a, p.g + (colour.g - p.g) * a,
                     p.b + (colour.b - p.b) * a};
            }
    }

    Box whole() const { return {width_ / 2.f, height_ / 2.f, width_ / 2.f, height_ / 2.f}; }

    platform::PicturePtr picture() const {
        auto picture = std::make_shared<platform::Picture>();
        picture->width = width_;
        picture->height = height_;
        picture->argb.reserve(pixels_.size());
        auto channel = [](float v) {
            return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
        };
        for (const Colour& p : pixels_)
            picture->argb.push_back(0xFF000000u | channel(p.r) << 16 | channel(p.g) << 8 |
                                    channel(p.b));
        return picture;
    }

  private:
    int width_, height_;
    std::vector<Colour> pixels_;
};

// A repeatable grain in -1..1 that gives the leather its texture.
float grain(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u;
    h ^= h >> 15;
    h *= 2654435761u;
    return static_cast<float>((h >> 8) & 0xFFFF) / 32767.5f - 1.f;
}

// A row of short stitches from a to b.
void stitches(Painter& painter, float ax, float ay, float bx, float by) {
    const float length = std::hypot(bx - ax, by - ay);
    const int count = static_cast<int>(length / 8);
    for (int i = 0; i < count; ++i) {
        const float t0 = (i * 8.f + 1) / length, t1 = (i * 8.f + 5) / length;
        const float sx = ax + (bx - ax) * t0, sy = ay + (by - ay) * t0;
        const float ex = ax + (bx - ax) * t1, ey = ay + (by - ay) * t1;
        painter.fill(
            {(sx + ex) / 2, (sy + ey) / 2, 4, 4},
            [&](float x, float y) { return segment(x, y, sx, sy, ex, ey, 1.6f); }, kThread, 0.85f);
    }
}

void rivet(Painter& painter, float cx, float cy) {
    painter.fill(
        {cx, cy, 5, 5}, [&](float x, float y) { return std::hypot(x - cx, y - cy) - 4.f; },
        darker(kBrass, 0.6f));
    painter.fill(
        {cx, cy, 4, 4}, [&](float x, float y) { return std::hypot(x - cx, y - cy) - 3.f; }, kBrass);
    painter.fill(
        {cx - 1, cy - 1, 2, 2},
        [&](float x, float y) { return std::hypot(x - cx + 1, y - cy + 1) - 1.2f; }, kBrassShine,
        0.9f);
}

// A buckle on the flap: a brass ring over a strap.
void buckle(Painter& painter, float cx, float cy) {
    const Box strap{cx, cy, 9, 16};
    painter.fill(
        strap, [&](float x, float y) { return strap.distance(x, y, 2); },
        darker(kDarkLeather, 0.8f));
    const Box ring{cx, cy + 4, 12, 9};
    painter.fill(
        ring, [&](float x, float y) { return std::fabs(ring.distance(x, y, 3)) - 1.8f; }, kBrass);
    painter.fill(
        ring, [&](float x, float y) { return segment(x, y, cx, cy - 3, cx, cy + 11, 1.6f); },
        darker(kBrass, 0.7f));
}

enum class Glyph { Up, Down, Close };

// A brass plate with the glyph of what a click there does.
void plate(Painter& painter, const PixelRect& area, Glyph glyph) {
    const Box box = Box::around(area, -1);
    const float radius = std::min(box.halfW, box.halfH) * 0.45f;
    painter.fill(
        box, [&](float x, float y) { return box.distance(x, y, radius); }, darker(kBrass, 0.55f));
    const Box face = Box::around(area, -2.5f);
    painter.fill(
        face, [&](float x, float y) { return face.distance(x, y, radius - 1); }, kBrass);
    const Box shine{face.cx, face.cy - face.halfH * 0.5f, face.halfW - 3, face.halfH * 0.3f};
    painter.fill(
        shine, [&](float x, float y) { return shine.distance(x, y, shine.halfH); }, kBrassShine,
        0.45f);

    const float s = std::min(face.halfW, face.halfH) * 0.62f;
    const float cx = face.cx, cy = face.cy;
    switch (glyph) {
        case Glyph::Up:
            painter.fill(
                face,
                [&](float x, float y) { return arrowHead(x, y, cx, cy - s, cy + s * 0.7f, s); },
                kSeam);
            break;
        case Glyph::Down:
            painter.fill(
                face,
                [&](float x, float y) { return arrowHead(x, y, cx, cy + s, cy - s * 0.7f, s); },
                kSeam);
            break;
        case Glyph::Close:
            painter.fill(
                face,
                [&](float x, float y) {
                    return std::min(segment(x, y, cx - s, cy - s, cx + s, cy + s, 3.2f),
                                    segment(x, y, cx - s, cy + s, cx + s, cy - s, 3.2f));
                },
                kSeam);
            break;
    }
}

}  // namespace

platform::PicturePtr inventoryPicture(const InventoryLayout& layout) {
    Painter painter(layout.width, layout.height);
    const float w = static_cast<float>(layout.width), h = static_cast<float>(layout.height);

    // The leather body, darker towards the bottom, on a dark surround.
    const Box body{w / 2, h / 2 + 6, w / 2 - 4, h / 2 - 9};
    painter.shade([&](int x, int y) {
        const float shadow = 1.f - 0.25f * static_cast<float>(y) / h;
        const float fibre = 1.f + grain(x, y) * 0.05f + std::sin(y * 0.21f + x * 0.05f) * 0.02f;
        return darker(kLeather, shadow * fibre);
    });
    painter.fill(
        painter.whole(), [&](float x, float y) { return -body.distance(x, y, 30); }, kSurround);
    painter.fill(
        painter.whole(),
        [&](float x, float y) { return std::fabs(body.distance(x, y, 30)) - 2.5f; }, kSeam);

    // The flap over the top with its two buckles.
    const Box flap{w / 2, 21, w / 2 - 12, 19};
    painter.fill(
        flap, [&](float x, float y) { return flap.distance(x, y, 16); }, kDarkLeather);
    painter.fill(
        flap, [&](float x, float y) { return std::fabs(flap.distance(x, y, 16)) - 1.5f; }, kSeam);
    stitches(painter, flap.cx - flap.halfW + 14, 34, flap.cx + flap.halfW - 14, 34);
    buckle(painter, w * 0.27f, 20);
    buckle(painter, w * 0.73f, 20);

    // The framed list area with a rivet at each corner.
    const Box frame = Box::around(layout.list, 6);
    painter.fill(
        frame, [&](float x, float y) { return frame.distance(x, y, 8); }, kSeam);
    const Box inset = Box::around(layout.list, 2);
    painter.fill(
        inset, [&](float x, float y) { return inset.distance(x, y, 3); }, darker(kSeam, 0.6f));
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            rivet(painter, frame.cx + sx * (frame.halfW - 4), frame.cy + sy * (frame.halfH - 4));

    // The pocket below the list, with the plates for up, down and close.
    const float pocketTop = static_cast<float>(layout.list.top + layout.list.height + 5);
    const Box pocket{w / 2, (pocketTop + h - 4) / 2, w / 2 - 14, (h - 4 - pocketTop) / 2};
    painter.fill(
        pocket, [&](float x, float y) { return pocket.distance(x, y, 12); }, kDarkLeather);
    stitches(painter, pocket.cx - pocket.halfW + 10, pocketTop + 4, pocket.cx + pocket.halfW - 10,
             pocketTop + 4);
    // The side seams between flap and pocket.
    for (float x : {body.cx - body.halfW + 9, body.cx + body.halfW - 9})
        stitches(painter, x, 44, x, pocketTop - 4);
    plate(painter, layout.up, Glyph::Up);
    plate(painter, layout.down, Glyph::Down);
    plate(painter, layout.close, Glyph::Close);
    return painter.picture();
}
