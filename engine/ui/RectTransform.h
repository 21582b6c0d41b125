#pragma once
// The UI's transform: a rectangle placed in its parent's rectangle by anchors (fractions of
// the parent), a pivot (fraction of itself), an anchored position (pivot offset from the
// anchor reference point) and a size delta (size beyond the anchors' span). Units are those of
// the canvas's reference space (1080 x 1920 with the default scaler); y up. The object's local
// position follows from these, so the world position of an element on a screen-space overlay
// canvas is its screen pixel position.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

class Graphic;
class CanvasGroup;
class Mask;
class Canvas;

// The UI components of one object, found once and kept until UI components come or go.
struct UIParts {
    unsigned generation = 0;
    size_t componentCount = 0;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;
};

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& o);
    QV_CLONABLE(RectTransform)

    // A new UI object (its transform a RectTransform) under parent.
    static RectTransform* create(const std::string& name, GameObject* parent = nullptr);
    static RectTransform* of(const GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 anchoredPosition() const { return anchoredPos_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 pivot() const { return pivot_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setPivot(Vec2 v);
    Vec3 anchoredPosition3D() const { return {anchoredPos_.x, anchoredPos_.y, localPosition().z}; }
    void setAnchoredPosition3D(Vec3 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    float width() const { return size().x; }
    float height() const { return size().y; }
    // Sets the size along one axis keeping the anchors (the other axis unchanged).
    void setSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors at one parent edge, inset from it, with the given size (layout groups use it).
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void stretchToParent();

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void getWorldCorners(Vec3 out[4]) const;
    void getLocalCorners(Vec3 out[4]) const;
    // The rectangle's world-space bounding box in x/y (on an overlay canvas: screen pixels).
    Rect worldRect() const;

    // Recomputes the local position from the parent's rectangle (after reparenting or a parent
    // resize); children follow when this rectangle's size changes.
    void refresh();
    void changed() override;

    // Root canvases drive their own rectangle.
    void setDrivenRect(Vec2 size, Vec3 localPos, Vec3 localScale);
    bool drivenByCanvas() const { return driven_; }
    void releaseDriven() { driven_ = false; }

    // This object's graphic, canvas group, mask and canvas (cached).
    const UIParts& parts() const;

    // Bumped whenever a rectangle's size or anchoring changes anywhere (layout is rebuilt then).
    static unsigned layoutGeneration();
    static void markLayoutDirty();

private:
    Rect parentRect(bool& has) const;
    void apply();
    void sizeMaybeChanged();

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPos_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 lastSize_{-1, -1};
    const Transform* lastParent_ = nullptr;
    Vec3 lastLocalPos_{};
    mutable UIParts parts_;
    mutable const Transform* parentT_ = nullptr;
    mutable const RectTransform* parentRT_ = nullptr;
    mutable std::shared_ptr<LifeToken> parentTok_;
    Rect lastParentRect_{};
    bool applying_ = false;
    bool driven_ = false;
};

} // namespace engine
