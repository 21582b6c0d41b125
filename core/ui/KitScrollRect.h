#pragma once
// The normalised position of a scroll view on the axis it scrolls: horizontal when
// horizontal scrolling is on (0 = left end), else vertical (0 = bottom end).
#include "engine/ui/ScrollRect.h"

namespace Kit {

class KitScrollRect {
public:
    static void _SetValue(engine::ScrollRect* scrollRect, float value);
    static float _GetValue(const engine::ScrollRect* scrollRect);
};

} // namespace Kit
