#pragma once
// A scroll view that can sit inside another scroll view: a drag along the axis it does not
// scroll is handed to the handlers of its ancestors (a horizontal strip inside a vertical
// page lets the page scroll vertically). The route is decided when the drag begins, from
// its movement so far; a perfectly diagonal drag stays with this view.
#include "engine/ui/ScrollRect.h"

namespace Libs::Extensions {

class ScrollRectExtension : public engine::ScrollRect {
public:
    QV_CLONABLE(ScrollRectExtension)

    // Whether the drag under way is being handed to the ancestors.
    bool routeToParent = false;

    void onInitializePotentialDrag(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
};

} // namespace Libs::Extensions
