/*
 * Shows a window of visiblePoints points over a longer sorted list and lets a drag scroll it.
 * offset_ is the index at the left edge and may be fractional; feed, setScrollOffset and
 * populateMesh all work in that unit. Points are spaced evenly by index, so their first value
 * decides only the order.
 */
#include "engine/charts/LineGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

LineGraph::LineGraph() { raycastTarget = true; }
// Scroll, press and drag state are not copied.
LineGraph::LineGraph(const LineGraph& o)
    : IEventHandler(o), Graphic(o), lineColor(o.lineColor), gridColor(o.gridColor), lineWidth(o.lineWidth), visiblePoints(o.visiblePoints),
      points_(o.points_) {}

void LineGraph::feed(const std::vector<std::pair<double, double>>& pts) {
    points_ = pts;
    // A stable sort keeps points with equal keys in the order given.
    std::stable_sort(points_.begin(), points_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Starts scrolled to the end, showing the latest points.
    offset_ = maxOffset();
    setVerticesDirty();
}

float LineGraph::maxOffset() const {
    // With 50 points and 20 visible the limit is 30, which puts point 49 exactly on the right
    // edge.
    return std::max(0.0f, static_cast<float>(points_.size()) - static_cast<float>(std::max(visiblePoints, 2)));
}

void LineGraph::setScrollOffset(float o) {
    offset_ = std::clamp(o, 0.0f, maxOffset());
    setVerticesDirty();
}

void LineGraph::onPointerDown(PointerEventData&) {
    pressed_ = true;
    onPressed.raise();
}
void LineGraph::onPointerUp(PointerEventData&) {
    pressed_ = false;
    onReleased.raise();
}
void LineGraph::onBeginDrag(PointerEventData& e) {
    dragStart_ = e.pressPosition;
    dragStartOffset_ = offset_;
}
void LineGraph::onDrag(PointerEventData& e) {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return;
    Vec2 a, b;
    // Both positions are converted to local units, so the drag distance matches the rectangle's
    // width whatever the canvas scale.
    if (!c->screenPointToLocal(rt, dragStart_, a) || !c->screenPointToLocal(rt, e.position, b)) return;
    float step = rt->rect().width / static_cast<float>(std::max(visiblePoints - 1, 1));
    // Measured from the offset at the start of the drag, so errors do not build up. Dragging right
    // lowers the offset: with a step of 10, moving 30 goes back 3 points.
    setScrollOffset(dragStartOffset_ - (b.x - a.x) / std::max(step, 1e-3f));
}

void LineGraph::populateMesh(UIMesh& m, const Rect& r, float) {
    auto line = [&](Vec2 a, Vec2 b, float w, Color col) {
        Vec2 d = (b - a).normalized();
        Vec2 n{-d.y * w * 0.5f, d.x * w * 0.5f};
        m.addTriangles(nullptr, {{a - n, {}, col}, {a + n, {}, col}, {b + n, {}, col}, {b - n, {}, col}}, {0, 1, 2, 0, 2, 3});
    };
    for (int k = 0; k <= 4; ++k) {
        float y = r.y + r.height * k / 4.0f;
        line({r.x, y}, {r.xMax(), y}, 2, gridColor);
    }
    if (points_.empty()) return;
    int vis = std::max(visiblePoints, 2);
    int first = static_cast<int>(std::floor(offset_));
    // Reaches one point beyond the window, since a fractional offset shows part of one more
    // segment: at offset 2.5 with 20 visible, the right edge falls at 21.5 and point 22 is needed.
    int last = std::min(static_cast<int>(points_.size()) - 1, first + vis);
    double lo = points_[static_cast<size_t>(first)].second, hi = lo;
    for (int i = first; i <= last; ++i) {
        lo = std::min(lo, points_[static_cast<size_t>(i)].second);
        hi = std::max(hi, points_[static_cast<size_t>(i)].second);
    }
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    float step = r.width / static_cast<float>(vis - 1);
    auto at = [&](int i) {
        float x = r.x + (static_cast<float>(i) - offset_) * step;
        // The lowest value in the window sits at 10% of the height and the highest at 90%.
        float y = r.y + r.height * 0.1f + static_cast<float>((points_[static_cast<size_t>(i)].second - lo) / (hi - lo)) * r.height * 0.8f;
        return Vec2{x, y};
    };
    for (int i = first; i < last; ++i) {
        Vec2 a = at(i), b = at(i + 1);
        // Clip the segment to the rectangle's sides.
        if (b.x < r.x || a.x > r.xMax()) continue;
        // Here b.x is at least r.x and a.x is below it, so the divisor is positive.
        if (a.x < r.x) a = Vec2::lerp(a, b, (r.x - a.x) / (b.x - a.x));
        if (b.x > r.xMax()) b = Vec2::lerp(a, b, (r.xMax() - a.x) / (b.x - a.x));
        line(a, b, lineWidth, lineColor);
    }
    // One point makes no segment, so a short dash marks it.
    if (points_.size() == 1) line(at(0) - Vec2{lineWidth, 0}, at(0) + Vec2{lineWidth, 0}, lineWidth, lineColor);
}

} // namespace engine
