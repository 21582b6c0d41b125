/*
 * Collects the children that take part in layout and turns alignment, padding and free space into
 * positions along one axis at a time. Axis 0 is horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::calculateLayoutInputHorizontal() {
    children_.clear();
    if (!gameObject()) return;
    for (auto& ch : gameObject()->children()) {
        auto* rt = RectTransform::of(ch.get());
        if (rt && LayoutUtility::participates(rt)) children_.push_back(rt);
    }
}

void LayoutGroup::setLayoutInputForAxis(float mn, float pref, float flex, int axis) {
    total_[axis][0] = mn;
    total_[axis][1] = pref;
    total_[axis][2] = flex;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The anchor value is read as a 3 by 3 grid: value 5 gives 1 across (5 % 3 = 2) and 0.5 down
    // (integer 5 / 3 = 1).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float req) const {
    float required = req + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform()->rect().size().x;
    if (axis == 1) available = rectTransform()->rect().size().y;
    float surplus = available - required;
    // With 200 available, 100 required and 10 padding on both sides, the surplus is 80, so
    // centring starts at 10 + 40 = 50.
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform* rt, int axis, float pos, float size) {
    if (!rt) return;
    if (size < 0) size = axis == 0 ? rt->sizeDelta().x : rt->sizeDelta().y;
    rt->setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

} // namespace engine
