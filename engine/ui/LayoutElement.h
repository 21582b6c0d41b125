/*
 * Feeds fixed, inspector-style numbers into the layout queries: each getter returns its field
 * unchanged, and LayoutUtility passes over a negative answer, so a field left at -1 lets another
 * component decide that size.
 */
#pragma once
// Overrides of an element's layout sizes (-1 = unset), or leaves it out of its parent's layout.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    QV_CLONABLE(LayoutElement)
    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    // A higher number replaces the answers of lower ones; at equal priority the larger size wins.
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

} // namespace engine
