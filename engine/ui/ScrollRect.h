#pragma once
// A scroll view: the content rectangle moves inside the viewport by drags (horizontal and/or
// vertical), keeps moving with inertia after release and springs back when pulled past an
// edge (elastic), or stops at the edges (clamped). Normalised positions run 0..1 per axis
// (0 = left / bottom). The four drag hooks are virtual so that nested views can hand drags on.
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);
    QV_CLONABLE(ScrollRect)

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // default: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 p) {
        setNormalizedPositionAxis(p.x, 0);
        setNormalizedPositionAxis(p.y, 1);
    }
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedPositionAxis(v, 0); }
    void setVerticalNormalizedPosition(float v) { setNormalizedPositionAxis(v, 1); }

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;
    void lateUpdate() override;
    void onDisable() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override {
        remapRef(content, remap);
        remapRef(viewport, remap);
    }

protected:
    RectTransform* viewRect() const;
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) * 0.5f; }
    };
    Bounds contentBounds() const;
    Bounds viewBounds() const;
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentAnchoredPosition(Vec2 p);
    void setNormalizedPositionAxis(float value, int axis);
    bool localCursor(const PointerEventData& e, Vec2& out) const;

private:
    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{};
    Vec2 velocity_{};
    Vec2 prevPosition_{};
    Vec2 lastNotified_{-1, -1};
};

} // namespace engine
