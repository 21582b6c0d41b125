/*
 * Stores one corner and a size, and derives edges, centre and overlap tests from them. Borders are
 * treated differently: contains() includes all four edges, while overlaps() rejects rectangles
 * that merely touch. Sizes are kept as given, so swapped corners in minMax() produce a negative
 * size, which empty() reports as empty.
 */
#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size (y up in UI and
// screen space).
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    static Rect minMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool overlaps(const Rect& o) const { return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y; }
    Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        // Clamping the far edge to the near one gives disjoint input a zero size: x ranges 0..2
        // and 5..8 yield x = 5, width 0.
        return minMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
