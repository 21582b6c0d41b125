/*
 * Reduces the answers of all enabled layout elements on one object to a single number per query.
 * The three size queries share one template and differ in the getter they pass, while participates
 * decides beforehand whether a child counts at all.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {
template <class F>
float property(const RectTransform* rt, float def, F&& get) {
    if (!rt || !rt->gameObject()) return def;
    float best = def;
    // Starts far below ordinary priorities, so the first usable answer replaces the default.
    int prio = -1000000;
    for (auto& c : rt->gameObject()->components()) {
        if (!c->enabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        float v = get(*e);
        // Skipped before its priority is looked at, so an unset high-priority element does not
        // hide a lower one.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > prio) {
            prio = p;
            // Priority beats size: 50 at priority 1 wins over 80 at priority 0.
            best = v;
        } else if (p == prio && v > best) {
            best = v;
        }
    }
    return best;
}
} // namespace

float LayoutUtility::getMinSize(const RectTransform* rt, int axis) {
    return axis == 0 ? property(rt, 0, [](ILayoutElement& e) { return e.minWidth(); })
                     : property(rt, 0, [](ILayoutElement& e) { return e.minHeight(); });
}
float LayoutUtility::getPreferredSize(const RectTransform* rt, int axis) {
    float mn = getMinSize(rt, axis);
    float p = axis == 0 ? property(rt, 0, [](ILayoutElement& e) { return e.preferredWidth(); })
                        : property(rt, 0, [](ILayoutElement& e) { return e.preferredHeight(); });
    return std::max(mn, p);
}
float LayoutUtility::getFlexibleSize(const RectTransform* rt, int axis) {
    return axis == 0 ? property(rt, 0, [](ILayoutElement& e) { return e.flexibleWidth(); })
                     : property(rt, 0, [](ILayoutElement& e) { return e.flexibleHeight(); });
}
bool LayoutUtility::participates(const RectTransform* rt) {
    if (!rt || !rt->gameObject() || !rt->gameObject()->activeInHierarchy()) return false;
    // One enabled element with ignoreLayout is enough to exclude the object; a disabled one has no
    // say.
    for (auto* le : rt->gameObject()->getComponents<LayoutElement>())
        if (le->enabled() && le->ignoreLayout) return false;
    return true;
}

} // namespace engine
