/*
 * Lays children out along one axis at a time, in two steps that both take their sizes from
 * childSizes. calcAlongAxis turns the children's sizes into the group's own minimum, preferred and
 * flexible totals, and setChildrenAlongAxis later reads those totals back to share out the real
 * size. The totals for an axis must therefore be current before its children are placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* c, int axis, bool control, bool expand, float& mn, float& pref,
                                                 float& flex) const {
    if (!control) {
        mn = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
        pref = mn;
        flex = 0;
    } else {
        mn = LayoutUtility::getMinSize(c, axis);
        pref = LayoutUtility::getPreferredSize(c, axis);
        flex = LayoutUtility::getFlexibleSize(c, axis);
    }
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float tMin = pad, tPref = pad, tFlex = 0;
    // True across the stacking direction: the width of a column or the height of a row. There the
    // largest child decides, while along the stack sizes add up.
    bool other = isVertical ^ (axis == 1);
    const auto& ch = children();
    for (RectTransform* c : ch) {
        float mn, pref, flex;
        childSizes(c, axis, control, expand, mn, pref, flex);
        if (other) {
            tMin = std::max(mn + pad, tMin);
            tPref = std::max(pref + pad, tPref);
            tFlex = std::max(flex, tFlex);
        } else {
            tMin += mn + spacing;
            tPref += pref + spacing;
            tFlex += flex;
        }
    }
    // The loop adds a spacing after each child, one too many. Three children of 100 with spacing
    // 10 and padding 20 come to 350, then 340. An empty group keeps just its padding.
    if (!other && !ch.empty()) {
        tMin -= spacing;
        tPref -= spacing;
    }
    tPref = std::max(tMin, tPref);
    setLayoutInputForAxis(tMin, tPref, tFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    Vec2 sz = rectTransform()->rect().size();
    float size = axis == 0 ? sz.x : sz.y;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = alignmentOnAxis(axis);
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    bool other = isVertical ^ (axis == 1);
    const auto& ch = children();
    if (other) {
        float inner = size - pad;
        for (RectTransform* c : ch) {
            float mn, pref, flex;
            childSizes(c, axis, control, expand, mn, pref, flex);
            // A flexible child fills the inner size, others stop at their preferred size. With 180
            // inside and a preferred 100, the slot is 180 or 100.
            float req = std::clamp(inner, mn, flex > 0 ? size : pref);
            float start = startOffset(axis, req);
            if (control) {
                setChildAlongAxis(c, axis, start, req);
            } else {
                float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
                setChildAlongAxis(c, axis, start + (req - own) * align);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float mult = 0;
    // Space beyond the preferred total goes to flexible children by weight: 60 spare over a total
    // weight of 2 gives 30 per unit. With no weight the whole block is aligned instead.
    float surplus = size - total(axis, 1);
    if (surplus > 0) {
        if (total(axis, 2) == 0) pos = startOffset(axis, total(axis, 1) - pad);
        else mult = surplus / total(axis, 2);
    }
    float lerpT = 0;
    // Below the preferred total, children shrink together towards their minimum: totals of 100 and
    // 200 in a size of 150 give 0.5. Equal totals would divide by zero.
    if (total(axis, 0) != total(axis, 1)) lerpT = clamp01((size - total(axis, 0)) / (total(axis, 1) - total(axis, 0)));
    for (RectTransform* c : ch) {
        float mn, pref, flex;
        childSizes(c, axis, control, expand, mn, pref, flex);
        float cs = lerpf(mn, pref, lerpT) + flex * mult;
        if (control) {
            setChildAlongAxis(c, axis, pos, cs);
        } else {
            float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
            // The child keeps its own size and is only aligned inside its slot.
            setChildAlongAxis(c, axis, pos + (cs - own) * align);
        }
        pos += cs + spacing;
    }
}

} // namespace engine
