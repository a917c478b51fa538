/*
 * Implements the colour helpers, the signed-distance shapes and Canvas::finish, which packs the
 * canvas's float pixels into ARGB words. Shapes give distances in pixels, which the canvas turns
 * into edge coverage.
 */
#include "common/picture_drawing.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace drawing {

Rgb mix(Rgb a, Rgb b, float t) {
    // Straight-line blend per channel: with t 0.5 between black and white, each channel is 127.5.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(Rgb c, float factor) {
    return {std::min(255.f, c.r * factor), std::min(255.f, c.g * factor),
            std::min(255.f, c.b * factor)};
}

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float roundedBox(float px, float py, float cx, float cy, float halfWidth, float halfHeight,
                 float radius) {
    // The box is shrunk by the radius and the radius is added back as a round border. For centre
    // 0,0, half sizes 10 and radius 2, the point (12,0) gives qx 4, qy -8 and a distance of 4 - 2
    // = 2.
    const float qx = std::fabs(px - cx) - (halfWidth - radius);
    const float qy = std::fabs(py - cy) - (halfHeight - radius);
    return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

float circle(float px, float py, float cx, float cy, float radius) {
    return length(px - cx, py - cy) - radius;
}

float ring(float px, float py, float cx, float cy, float radius, float thickness) {
    return std::fabs(circle(px, py, cx, cy, radius)) - thickness / 2;
}

float stroke(float px, float py, float ax, float ay, float bx, float by, float thickness) {
    const float dx = bx - ax, dy = by - ay;
    // t is the share along a-b of the nearest point, held to 0..1. Beyond the ends the distance is
    // measured to the end point, which rounds the ends.
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return length(px - ax - dx * t, py - ay - dy * t) - thickness / 2;
}

float triangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    // The area's sign makes inside negative for either winding; the largest edge distance is
    // negative only inside all three edges.
    const float sign = area < 0 ? -1.f : 1.f;
    auto edge = [&](float x0, float y0, float x1, float y1) {
        const float ex = x1 - x0, ey = y1 - y0;
        return sign * ((px - x0) * ey - (py - y0) * ex) / length(ex, ey);
    };
    return std::max({edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay)});
}

float grain(int x, int y) {
    // Unsigned arithmetic wraps, so equal x and y give equal grain. The low 16 bits map 0 to -1
    // and 65535 to 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 32767.5f - 1.f;
}

PixelBox grown(PixelBox box, int by) {
    return {box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

PixelBox pixelsAround(float cx, float cy, float halfWidth, float halfHeight) {
    // Floor and ceil take in partly covered pixels: cx 10.3 with half width 2 gives left 8 and
    // width 5.
    const int left = static_cast<int>(std::floor(cx - halfWidth));
    const int top = static_cast<int>(std::floor(cy - halfHeight));
    const int right = static_cast<int>(std::ceil(cx + halfWidth));
    const int bottom = static_cast<int>(std::ceil(cy + halfHeight));
    return {left, top, right - left, bottom - top};
}

platform::PicturePtr Canvas::finish() const {
    auto picture = std::make_shared<platform::Picture>();
    picture->width = width_;
    picture->height = height_;
    picture->argb.reserve(pixels_.size());
    for (const Pixel& p : pixels_) {
        // Rounded to the nearest step; every channel lies within 0..255.
        auto channel = [](float v) {
            return static_cast<uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f);
        };
        // Alpha is held as 0..1 and scaled here, and colours are stored unpremultiplied. A pixel
        // never painted packs as 0.
        picture->argb.push_back(channel(p.a * 255) << 24 | channel(p.r) << 16 | channel(p.g) << 8 |
                                channel(p.b));
    }
    return picture;
}

PixelBox pixelBoxOf(const platform::Control& control) {
    auto px = [](platform::Twips twips) {
        return static_cast<int>(twips / platform::kTwipsPerPixel);
    };
    return {px(control.left()), px(control.top()), px(control.width()), px(control.height())};
}

}  // namespace drawing
