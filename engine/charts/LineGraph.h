#pragma once
// A line graph fed with (x, y) points in rising x: it shows a window of `visiblePoints` points
// (the latest first) that the user can drag through, and reports presses (a pressed flag and
// pressed / released events) so that an enclosing scroll view can pause while it is held.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class LineGraph : public Graphic, public IPointerDownHandler, public IPointerUpHandler, public IBeginDragHandler, public IDragHandler {
public:
    LineGraph();
    LineGraph(const LineGraph& o);
    QV_CLONABLE(LineGraph)

    Color lineColor = Color::rgba8(90, 110, 255);
    Color gridColor = Color(0.85f, 0.87f, 0.92f, 1);
    float lineWidth = 6;
    int visiblePoints = 8;
    Event<> onPressed;
    Event<> onReleased;

    // Replaces the data (sorted by x if needed) and redraws, showing the latest points.
    void feed(const std::vector<std::pair<double, double>>& points);
    const std::vector<std::pair<double, double>>& points() const { return points_; }
    bool isPressed() const { return pressed_; }
    // Index of the first point shown.
    float scrollOffset() const { return offset_; }
    void setScrollOffset(float o);

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;

private:
    float maxOffset() const;
    std::vector<std::pair<double, double>> points_;
    bool pressed_ = false;
    float offset_ = 0;
    float dragStartOffset_ = 0;
    Vec2 dragStart_{};
};

} // namespace engine
