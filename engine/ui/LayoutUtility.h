#pragma once
// Layout sizes of a rect: the highest-priority answer among its layout elements (-1 ignored);
// the preferred size is never below the minimum.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    static float getMinSize(const RectTransform* rt, int axis);
    static float getPreferredSize(const RectTransform* rt, int axis);
    static float getFlexibleSize(const RectTransform* rt, int axis);
    static float getMinWidth(const RectTransform* rt) { return getMinSize(rt, 0); }
    static float getPreferredWidth(const RectTransform* rt) { return getPreferredSize(rt, 0); }
    static float getMinHeight(const RectTransform* rt) { return getMinSize(rt, 1); }
    static float getPreferredHeight(const RectTransform* rt) { return getPreferredSize(rt, 1); }
    // Whether a child takes part in its parent's layout (active, not ignoring layout).
    static bool participates(const RectTransform* rt);
};

} // namespace engine
