/*
 * Moves a content rectangle inside a view by changing its anchored position, with overscroll
 * measured by comparing the two boxes in the view's local space. Pointer events move the content
 * at once, while lateUpdate samples velocity during a drag and, after release, spends it as
 * inertia or springs the content back. dragging_ decides which of these lateUpdate does, and
 * velocity_ carries the motion from one to the other. Change notifications are raised from
 * lateUpdate too, so several moves within a frame give at most one.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// Shortens a pull past an edge so that it grows ever more slowly and stays below viewSize. In a
// view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200, about 43, with the sign of the pull
// kept.
float rubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / std::max(viewSize, 1e-3f) + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
// One step of a critically damped spring. The caller keeps vel between calls, and dt must be above
// zero. The polynomial in e approximates exp(-x), which keeps long frames stable.
float smoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would cross the target lands on it instead and leaves vel at zero, so the spring
    // does not swing past.
    if ((target - current > 0) == (out > target)) {
        out = target;
        vel = (out - target) / dt;
    }
    return out;
}
} // namespace

// Copies the settings but not the listeners, drag state or velocity. The copied references still
// name the source's rectangles until remapAfterClone runs.
ScrollRect::ScrollRect(const ScrollRect& o)
    : IEventHandler(o), UIBehaviour(o), content(o.content), viewport(o.viewport), horizontal(o.horizontal), vertical(o.vertical),
      movementType(o.movementType), elasticity(o.elasticity), inertia(o.inertia), decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity) {}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    Rect r = v ? v->rect() : Rect{};
    return {r.min(), r.max()};
}

// Box around the content's four corners in view space, so a scaled or rotated content is still
// covered. Without a content or view it is the zero box.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->getWorldCorners(corners);
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (auto& w : corners) {
        Vec3 l = v->inverseTransformPoint(w);
        b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
        b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
    }
    return b;
}

// Correction that brings the content back to its edges after a move by delta; zero means the move
// is allowed. With a view of 0..100 and content of 0..300, a delta of +20 on x puts the left edge
// at 20, so the offset is -20. The 0.001 margins ignore rounding noise.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds cb = contentBounds(), vb = viewBounds();
    Vec2 mn = cb.min, mx = cb.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        // Content narrower than the view stays at its start (left).
        float maxOff = vb.min.x - mn.x, minOff = vb.max.x - mx.x;
        if (cb.size().x <= vb.size().x) offset.x = vb.min.x - mn.x;
        else if (minOff > 0.001f) offset.x = minOff;
        else if (maxOff < -0.001f) offset.x = maxOff;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        // Content shorter than the view stays at its top.
        float minOff = vb.max.y - mx.y, maxOff = vb.min.y - mn.y;
        if (cb.size().y <= vb.size().y) offset.y = vb.max.y - mx.y;
        else if (maxOff < -0.001f) offset.y = maxOff;
        else if (minOff > 0.001f) offset.y = minOff;
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate, whatever the caller computed for it.
void ScrollRect::setContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (!(p == cur)) c->setAnchoredPosition(p);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds cb = contentBounds(), vb = viewBounds();
    // Content that fits has no scroll range to divide by, so the result is just one end or the
    // other.
    if (cb.size().x <= vb.size().x || std::fabs(cb.size().x - vb.size().x) < 1e-4f) return vb.min.x > cb.min.x ? 1.0f : 0.0f;
    return (vb.min.x - cb.min.x) / (cb.size().x - vb.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds cb = contentBounds(), vb = viewBounds();
    if (cb.size().y <= vb.size().y || std::fabs(cb.size().y - vb.size().y) < 1e-4f) return vb.min.y > cb.min.y ? 1.0f : 0.0f;
    return (vb.min.y - cb.min.y) / (cb.size().y - vb.size().y);
}

void ScrollRect::setNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    // The bounds read below must reflect pending layout changes, or the target would be computed
    // from old sizes.
    UISystem::updateLayout();
    Bounds cb = contentBounds(), vb = viewBounds();
    float hidden = axis == 0 ? cb.size().x - vb.size().x : cb.size().y - vb.size().y;
    float contentMin = axis == 0 ? cb.min.x : cb.min.y;
    float viewMin = axis == 0 ? vb.min.x : vb.min.y;
    // Inverse of the normalized getters: with 200 units hidden and the view starting at 0, a value
    // of 0.25 puts the content's start at -50. The value is not clamped here.
    float newMin = viewMin - value * hidden;
    float d = newMin - contentMin;
    if (std::fabs(d) < 0.01f) return;
    Vec2 ap = c->anchoredPosition();
    if (axis == 0) ap.x += d;
    else ap.y += d;
    c->setAnchoredPosition(ap);
    velocity_ = {};
}

// Measures in the view's space, which stays put while the content moves, so pointer distances are
// not disturbed by the scrolling itself. Fails when there is no canvas above.
bool ScrollRect::localCursor(const PointerEventData& e, Vec2& out) const {
    Canvas* cv = gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr;
    return cv && cv->screenPointToLocal(viewRect(), e.position, out);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // A press stops content that is still gliding, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content) return;
    UISystem::updateLayout();
    // Start from where the press was so the drag threshold's distance is not lost.
    PointerEventData start = e;
    start.position = e.pressPosition;
    if (!localCursor(start, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
    onDrag(e);
}

// Works from the positions saved at the start of the drag rather than adding up steps, so clamping
// and rubber banding do not build up errors.
void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !isActiveAndEnabled() || !content) return;
    Vec2 cur;
    if (!localCursor(e, cur)) return;
    Vec2 pos = contentStart_ + (cur - pointerStart_);
    Vec2 offset = calculateOffset(pos - content->anchoredPosition());
    // The full offset puts the content exactly on the edge; the elastic branch then gives back the
    // shortened pull. With an offset of -100 in a view of 200, the content ends about 43 past the
    // edge.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Bounds vb = viewBounds();
        if (offset.x != 0) pos.x = pos.x - rubberDelta(offset.x, vb.size().x);
        if (offset.y != 0) pos.y = pos.y - rubberDelta(offset.y, vb.size().y);
    }
    setContentAnchoredPosition(pos);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // velocity_ is left alone so that lateUpdate can carry the movement on.
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
    if (!content) return;
    Vec2 d = e.scrollDelta * scrollSensitivity * 20.0f;
    if (vertical && !horizontal) d.x = 0;
    if (horizontal && !vertical) {
        // A view that scrolls only sideways also follows a vertical wheel, using whichever axis
        // moved more.
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vec2 pos = content->anchoredPosition() + Vec2{-d.x, -d.y};
    // Wheel steps stop at the edge even in elastic mode, with no rubber band.
    pos += calculateOffset(pos - content->anchoredPosition());
    setContentAnchoredPosition(pos);
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    // Guards the divisions by dt below.
    if (dt <= 0) return;
    Vec2 offset = calculateOffset({});
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? pos.x : pos.y;
            float off = axis == 0 ? offset.x : offset.y;
            // The spring takes priority over inertia on an axis that is past its edge, and works
            // even with inertia off.
            if (movementType == MovementType::Elastic && off != 0) {
                p = smoothDamp(p, p + off, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135,
                // 13.5% of the speed is left after one second. Speeds under 1 unit per second
                // become zero so that the motion ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 o = calculateOffset(pos - c->anchoredPosition());
            pos += o;
        }
        setContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia) {
        // Blends in the speed since the last frame, by 20% when dt is 0.02, so one jerky frame
        // before release does not set the whole throw.
        Vec2 nv = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2::lerp(velocity_, nv, std::min(dt * 10, 1.0f));
    }
    prevPosition_ = c->anchoredPosition();
    Vec2 np = normalizedPosition();
    if (!(np == lastNotified_)) {
        // lastNotified_ starts at -1, which makes the first pass record the position without
        // raising the event.
        bool first = lastNotified_.x < -0.5f;
        lastNotified_ = np;
        if (!first) onValueChanged.raise(np);
    }
}

} // namespace engine
