/*
 * Reads or writes a scroll view's position on one axis; horizontal wins when both are on, and a
 * null view is ignored or read as 0.
 */
#include "core/ui/KitScrollRect.h"

namespace Kit {

void KitScrollRect::_SetValue(engine::ScrollRect* scrollRect, float value) {
    if (!scrollRect) return;
    if (scrollRect->horizontal) scrollRect->setHorizontalNormalizedPosition(value);
    else scrollRect->setVerticalNormalizedPosition(value);
}

float KitScrollRect::_GetValue(const engine::ScrollRect* scrollRect) {
    if (!scrollRect) return 0;
    return scrollRect->horizontal ? scrollRect->horizontalNormalizedPosition() : scrollRect->verticalNormalizedPosition();
}

} // namespace Kit
