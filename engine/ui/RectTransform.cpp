/*
 * Keeps two descriptions of a placement in step: the anchored values and the local position
 * inherited from Transform. Setters change the anchored values and call apply, which derives the
 * local position; a local position written directly arrives in changed, which derives the anchored
 * position back. The applying_ flag separates the two directions. A change of size travels down to
 * child rectangles through sizeMaybeChanged and bumps a global layout counter, which callers can
 * compare with a remembered value.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {
unsigned g_layoutGen = 1;
}

unsigned RectTransform::layoutGeneration() { return g_layoutGen; }
void RectTransform::markLayoutDirty() { ++g_layoutGen; }

// A copy (of a template) keeps the original's anchoring: where it is attached, it is placed
// against its own parent as the original was against its.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), anchoredPos_(o.anchoredPos_), sizeDelta_(o.sizeDelta_),
      pivot_(o.pivot_), lastParent_(o.parent()), lastLocalPos_(o.localPosition()), driven_(false) {}

RectTransform* RectTransform::create(const std::string& name, GameObject* parent) {
    auto t = std::make_unique<RectTransform>();
    RectTransform* rt = t.get();
    GameObject::create(name, parent, std::move(t));
    // The object is already attached here, so the first placement can use the parent's rectangle.
    rt->refresh();
    markLayoutDirty();
    return rt;
}

const UIParts& RectTransform::parts() const {
    GameObject* go = gameObject();
    size_t n = go ? go->components().size() : 0;
    // Rescans when UI components changed anywhere or this object's component count differs. The
    // cached pointers are not owned and hold only until then, so callers should fetch parts()
    // afresh. The first component of each kind wins.
    if (parts_.generation != UIBehaviour::generation() || parts_.componentCount != n) {
        parts_ = UIParts{};
        parts_.generation = UIBehaviour::generation();
        parts_.componentCount = n;
        if (go)
            for (auto& c : go->components()) {
                auto* u = dynamic_cast<UIBehaviour*>(c.get());
                if (!u) continue;
                if (!parts_.graphic)
                    if (auto* g = dynamic_cast<Graphic*>(u)) parts_.graphic = g;
                if (!parts_.group)
                    if (auto* g = dynamic_cast<CanvasGroup*>(u)) parts_.group = g;
                if (!parts_.mask)
                    if (auto* m = dynamic_cast<Mask*>(u)) parts_.mask = m;
                if (!parts_.canvas)
                    if (auto* cv = dynamic_cast<Canvas*>(u)) parts_.canvas = cv;
            }
    }
    return parts_;
}

Rect RectTransform::parentRect(bool& has) const {
    const Transform* pt = parent();
    // The cast is repeated only for a different parent. The life token catches a parent that died
    // and whose address was reused by a new object, which the pointer comparison alone would miss.
    if (pt != parentT_ || !parentTok_ || !parentTok_->alive || (pt && parentTok_ != pt->lifeToken())) {
        parentT_ = pt;
        parentRT_ = dynamic_cast<const RectTransform*>(pt);
        parentTok_ = pt ? pt->lifeToken() : nullptr;
        // A null token would force the lookup on every call for an object without a parent.
        if (!pt) parentTok_ = std::make_shared<LifeToken>();
    }
    auto* p = parentRT_;
    has = p != nullptr;
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    bool has = false;
    Rect pr = parentRect(has);
    // Anchors 0 to 1 in a parent 1080 wide with a size delta of -40 give a width of 1040; with
    // pivot 0.5 the rectangle starts at x = -520. Without a parent rectangle the size is the size
    // delta alone.
    Vec2 sz{(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
    return {-pivot_.x * sz.x, -pivot_.y * sz.y, sz.x, sz.y};
}

void RectTransform::apply() {
    bool has = false;
    Rect pr = parentRect(has);
    lastParent_ = parent();
    lastParentRect_ = pr;
    // Without a parent rectangle, or when a canvas drives this one, the local position is left as
    // it is.
    if (driven_ || !has) {
        lastLocalPos_ = localPosition();
        sizeMaybeChanged();
        return;
    }
    Vec2 amin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 amax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    // The reference point lies between the anchors at the pivot's fraction. In a centred parent
    // 1000 wide, anchors at 0 put it at x = -500, and an anchored position of 30 gives local x =
    // -470.
    Vec2 ref{lerpf(amin.x, amax.x, pivot_.x), lerpf(amin.y, amax.y, pivot_.y)};
    Vec3 lp = localPosition();
    Vec3 want{ref.x + anchoredPos_.x, ref.y + anchoredPos_.y, lp.z};
    if (!(want == lp)) {
        // Stops changed() from deriving the anchored position again from a value that was just
        // computed from it.
        applying_ = true;
        setLocalPosition(want);
        applying_ = false;
    }
    lastLocalPos_ = want;
    sizeMaybeChanged();
}

void RectTransform::sizeMaybeChanged() {
    Vec2 s = rect().size();
    // Ends the walk down the tree: children are visited only if this size really changed.
    if (s == lastSize_) return;
    lastSize_ = s;
    markLayoutDirty();
    if (GameObject* go = gameObject())
        for (auto& ch : go->children())
            if (auto* c = dynamic_cast<RectTransform*>(ch->transform())) c->apply();
}

void RectTransform::refresh() {
    bool has = false;
    Rect pr = parentRect(has);
    // A negative last size marks a rectangle that has never been measured.
    if (parent() != lastParent_ || !(pr == lastParentRect_) || lastSize_.x < 0) apply();
}

void RectTransform::changed() {
    Transform::changed();
    if (applying_) return;
    bool has = false;
    Rect pr = parentRect(has);
    Vec3 lp = localPosition();
    // Moved under another parent with its local position kept: the anchoring stays, the local
    // position follows the new parent.
    if (parent() != lastParent_ && lp == lastLocalPos_) {
        apply();
        return;
    }
    lastParent_ = parent();
    lastLocalPos_ = lp;
    // A direct local-position change (a tween, a layout, code): keep the anchored position in step.
    if (!has || driven_) {
        anchoredPos_ = lp.xy();
        return;
    }
    Vec2 amin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 amax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    Vec2 ref{lerpf(amin.x, amax.x, pivot_.x), lerpf(amin.y, amax.y, pivot_.y)};
    // The inverse of apply(): the anchored position is the local position minus the reference
    // point.
    anchoredPos_ = lp.xy() - ref;
}

void RectTransform::setAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    // Marked explicitly, because apply() bumps the counter only when the size changes and new
    // anchors may only move the rectangle.
    markLayoutDirty();
    apply();
}
void RectTransform::setAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    markLayoutDirty();
    apply();
}
void RectTransform::setAnchors(Vec2 mn, Vec2 mx) {
    anchorMin_ = mn;
    anchorMax_ = mx;
    markLayoutDirty();
    apply();
}
void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPos_ = v;
    // A plain move does not mark the layout dirty.
    apply();
}
void RectTransform::setAnchoredPosition3D(Vec3 v) {
    anchoredPos_ = v.xy();
    Vec3 lp = localPosition();
    if (lp.z != v.z) {
        // Without the guard, changed() would overwrite the new anchored x and y with values from
        // the old local position.
        applying_ = true;
        setLocalPosition({lp.x, lp.y, v.z});
        applying_ = false;
    }
    apply();
}
void RectTransform::setSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    apply();
}
void RectTransform::setPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    markLayoutDirty();
    apply();
}

Vec2 RectTransform::offsetMin() const { return {anchoredPos_.x - sizeDelta_.x * pivot_.x, anchoredPos_.y - sizeDelta_.y * pivot_.y}; }
Vec2 RectTransform::offsetMax() const {
    return {anchoredPos_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPos_.y + sizeDelta_.y * (1 - pivot_.y)};
}
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    sizeDelta_ -= d;
    // Moves the pivot by the share that keeps the opposite corner fixed. With pivot 0.5, raising
    // the minimum by 10 shrinks the size by 10 and shifts the position by 5, so the maximum stays
    // put.
    anchoredPos_ += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    apply();
}
void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPos_ += Vec2{d.x * pivot_.x, d.y * pivot_.y};
    apply();
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float s) {
    bool has = false;
    Rect pr = parentRect(has);
    Vec2 sd = sizeDelta_;
    // Solves rect() for the size delta: for a width of 600 in a parent of 1000 with anchors
    // spanning half of it, the delta is 600 - 500 = 100.
    if (axis == RectAxis::Horizontal) sd.x = s - pr.width * (anchorMax_.x - anchorMin_.x);
    else sd.y = s - pr.height * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(sd);
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float s) {
    bool horiz = edge == RectEdge::Left || edge == RectEdge::Right;
    bool end = edge == RectEdge::Right || edge == RectEdge::Top;  // y up: Top is the far end
    float a = end ? 1.0f : 0.0f;
    Vec2 amin = anchorMin_, amax = anchorMax_, ap = anchoredPos_, sd = sizeDelta_;
    if (horiz) {
        amin.x = amax.x = a;
        sd.x = s;
        ap.x = end ? -inset - s * (1 - pivot_.x) : inset + s * pivot_.x;
    } else {
        amin.y = amax.y = a;
        sd.y = s;
        // Inset 20 and size 100 from the top with pivot 0.5 give -20 - 50 = -70, so the rectangle
        // runs from 20 to 120 below the edge.
        ap.y = end ? -inset - s * (1 - pivot_.y) : inset + s * pivot_.y;
    }
    bool anchorsChanged = !(amin == anchorMin_) || !(amax == anchorMax_);
    anchorMin_ = amin;
    anchorMax_ = amax;
    anchoredPos_ = ap;
    sizeDelta_ = sd;
    // Layout groups call this while placing children; marking without a change would request
    // another layout each time.
    if (anchorsChanged) markLayoutDirty();
    apply();
}

void RectTransform::stretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPos_ = {};
    sizeDelta_ = {};
    markLayoutDirty();
    apply();
}

void RectTransform::getLocalCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::getWorldCorners(Vec3 out[4]) const {
    getLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = transformPoint(out[i]);
}

Rect RectTransform::worldRect() const {
    // All four corners are compared because rotation or negative scale can make any of them the
    // extreme.
    Vec3 c[4];
    getWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::minMax(x0, y0, x1, y1);
}

void RectTransform::setDrivenRect(Vec2 size, Vec3 lp, Vec3 ls) {
    driven_ = true;
    bool sizeChanged = !(size == sizeDelta_);
    // A root has no parent rectangle, so its size delta is its whole size.
    sizeDelta_ = size;
    applying_ = true;
    if (!(localPosition() == lp)) setLocalPosition(lp);
    if (!(localScale() == ls)) setLocalScale(ls);
    applying_ = false;
    anchoredPos_ = lp.xy();
    if (sizeChanged) sizeMaybeChanged();
}

} // namespace engine
