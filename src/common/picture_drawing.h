#pragma once

// Drawing pictures by code: colours, shapes as signed distances and a canvas
// that paints them with smooth edges. The windows' artwork is built from these.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/types.h"

namespace drawing {

struct Rgb {
    float r, g, b;
};

inline constexpr Rgb kWhite{255, 255, 255};

Rgb mix(Rgb a, Rgb b, float t);
// Each channel times the factor, at most 255.
Rgb scaled(Rgb c, float factor);

// --- shapes: signed distances in pixels, negative inside ---

float length(float x, float y);
float roundedBox(float px, float py, float cx, float cy, float halfWidth, float halfHeight,
                 float radius);
float circle(float px, float py, float cx, float cy, float radius);
float ring(float px, float py, float cx, float cy, float radius, float thickness);
// A line from a to b with round ends.
float stroke(float px, float py, float ax, float ay, float bx, float by, float thickness);
// A triangle, corners in any order.
float triangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);

// A repeatable grain in -1..1, for fibres and wood.
float grain(int x, int y);

// A rectangle of pixels.
struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
    float centreX() const { return left + width / 2.f; }
    float centreY() const { return top + height / 2.f; }
};

// The box with a number of pixels more on every side; fewer when negative.
PixelBox grown(PixelBox box, int by);

// The pixels a shape within the half sizes around the centre may touch, its
// smoothed edge included.
PixelBox pixelsAround(float cx, float cy, float halfWidth, float halfHeight);

// The box with rounded corners, as a shape.
inline auto filled(PixelBox box, float radius) {
    const float cx = box.centreX(), cy = box.centreY();
    const float hw = box.width / 2.f, hh = box.height / 2.f;
    return [=](float x, float y) { return roundedBox(x, y, cx, cy, hw, hh, radius); };
}

// A rounded outline along the box's edge.
inline auto outline(PixelBox box, float radius, float thickness) {
    return [inside = filled(box, radius), thickness](float x, float y) {
        return std::fabs(inside(x, y)) - thickness / 2;
    };
}

// The pixels a control covers on its container (design places, whole pixels).
PixelBox pixelBoxOf(const platform::Control& control);

class Canvas {
  public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Paints every pixel the shape covers (distance below zero), edges smoothed.
    template <class Shape>
    void paint(Shape distance, Rgb colour, float opacity = 1.f) {
        paintWithin({0, 0, width_, height_}, distance, colour, opacity);
    }

    // The same, looking only at the pixels of the box, which holds the whole shape.
    template <class Shape>
    void paintWithin(PixelBox box, Shape distance, Rgb colour, float opacity = 1.f) {
        const int x0 = std::max(box.left, 0), x1 = std::min(box.left + box.width, width_);
        const int y0 = std::max(box.top, 0), y1 = std::min(box.top + box.height, height_);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float coverage = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
                if (coverage > 0) blend(pixels_[y * width_ + x], colour, coverage * opacity);
            }
    }

    // Paints every pixel with a colour of its own.
    template <class Shader>
    void shade(Shader colourAt) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) blend(pixels_[y * width_ + x], colourAt(x, y), 1.f);
    }

    platform::PicturePtr finish() const;

  private:
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;
    };

    // "Over" compositing of a colour with the given alpha.
    static void blend(Pixel& p, Rgb colour, float alpha) {
        const float outAlpha = alpha + p.a * (1 - alpha);
        if (outAlpha <= 0) return;
        auto over = [&](float source, float target) {
            return (source * alpha + target * p.a * (1 - alpha)) / outAlpha;
        };
        p = {over(colour.r, p.r), over(colour.g, p.g), over(colour.b, p.b), outAlpha};
    }

    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace drawing
