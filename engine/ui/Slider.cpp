/*
 * Maps pointer positions to a value and the value back to anchors. Presses and drags go through
 * updateFromPointer to a 0..1 fraction and then to set, the one place where value_ changes. set
 * limits the value, moves the fill and handle, and notifies last, so listeners see a finished
 * state.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

// Equal limits would divide by zero, so they give 0. Reversed limits work: with min 10 and max 0,
// a value of 4 gives 0.6.
float Slider::normalizedValue() const { return max_ == min_ ? 0 : clamp01((value_ - min_) / (max_ - min_)); }

void Slider::set(float v, bool notify) {
    // std::clamp needs ordered limits, while min_ and max_ may be reversed.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, because new limits move the handle: 0.5 sits at 0.5 in
    // 0..1 but at 0.25 in 0..2.
    updateVisuals();
    if (changed && notify) onValueChanged.raise(value_);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    bool horiz = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool rev = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (RectTransform* f = fillRect.get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        if (horiz) {
            // The fill grows from the far end: at t = 0.25 it spans 0.75..1.
            if (rev) mn.x = 1 - t;
            else mx.x = t;
        } else {
            if (rev) mn.y = 1 - t;
            else mx.y = t;
        }
        f->setAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.get()) {
        // Both handle anchors share p along the slide axis and stretch across the other.
        float p = rev ? 1 - t : t;
        Vec2 mn = h->anchorMin(), mx = h->anchorMax();
        if (horiz) {
            mn = {p, 0};
            mx = {p, 1};
        } else {
            mn = {0, p};
            mx = {1, p};
        }
        h->setAnchors(mn, mx);
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::updateFromPointer(const PointerEventData& e) {
    RectTransform* area = rectTransform();
    Canvas* c = gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr;
    Vec2 local;
    if (!area || !c || !c->screenPointToLocal(area, e.position, local)) return;
    Rect r = area->rect();
    bool horiz = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool rev = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // With r.x = -100, width 200 and local.x = 30, t is 0.65, or a value fraction of 0.35 when
    // reversed. An empty rectangle gives 0.
    float t = horiz ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = clamp01(t);
    setNormalizedValue(rev ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) updateFromPointer(e);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) updateFromPointer(e);
}

} // namespace engine
