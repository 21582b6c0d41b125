/*
 * Hands a drag to the ancestors when it runs mainly along an axis this view does not scroll; the
 * choice made when the drag begins holds until it ends.
 */
#include "core/ui/ScrollRectExtension.h"

#include <cmath>

#include "engine/ui/ExecuteEvents.h"

using namespace engine;

namespace Libs::Extensions {

void ScrollRectExtension::onInitializePotentialDrag(PointerEventData& e) {
    // Ancestors and this view both get this event, because the direction is not judged until the
    // drag begins.
    ExecuteEvents::executeOnAncestors<IInitializePotentialDragHandler>(
        gameObject(), [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(e); });
    ScrollRect::onInitializePotentialDrag(e);
}

void ScrollRectExtension::onBeginDrag(PointerEventData& e) {
    const float dx = std::fabs(e.delta.x), dy = std::fabs(e.delta.y);
    // With only vertical on, a delta of (5, 2) goes to the ancestors and (2, 5) stays here; a tie
    // stays too.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent)
        ExecuteEvents::executeOnAncestors<IBeginDragHandler>(gameObject(), [&](IBeginDragHandler& h) { h.onBeginDrag(e); });
    else
        ScrollRect::onBeginDrag(e);
}

void ScrollRectExtension::onDrag(PointerEventData& e) {
    if (routeToParent)
        ExecuteEvents::executeOnAncestors<IDragHandler>(gameObject(), [&](IDragHandler& h) { h.onDrag(e); });
    else
        ScrollRect::onDrag(e);
}

void ScrollRectExtension::onEndDrag(PointerEventData& e) {
    if (routeToParent)
        ExecuteEvents::executeOnAncestors<IEndDragHandler>(gameObject(), [&](IEndDragHandler& h) { h.onEndDrag(e); });
    else
        ScrollRect::onEndDrag(e);
    routeToParent = false;
}

} // namespace Libs::Extensions
