/*
 * Resizes a rect to its content one axis at a time, 0 being horizontal; a constrained mode other
 * than MinSize uses the preferred size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::fit(int axis) {
    FitMode m = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    if (m == FitMode::Unconstrained || !rt) return;
    float s = m == FitMode::MinSize ? LayoutUtility::getMinSize(rt, axis) : LayoutUtility::getPreferredSize(rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, s);
}

} // namespace engine
