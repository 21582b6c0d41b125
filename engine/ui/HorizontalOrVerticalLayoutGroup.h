/*
 * Defines row and column groups that share one algorithm and differ only in the isVertical flag
 * they pass to it. Each overridden step picks the axis, 0 for width and 1 for height, and the
 * horizontal input step runs the base class's version before its own sums.
 */
#pragma once
// Children in a row (horizontal) or a column (vertical) with spacing; optionally controlling
// the children's sizes and expanding them into spare space.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // When off, a child's sizeDelta serves as both its minimum and preferred size, and the group
    // only moves it.
    bool childControlWidth = false, childControlHeight = false;
    // Raises each child's flexible weight to at least 1; a larger weight stays. Without size
    // control this widens the slots, not the children.
    bool childForceExpandWidth = true, childForceExpandHeight = true;

protected:
    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    void childSizes(RectTransform* c, int axis, bool control, bool expand, float& mn, float& pref, float& flex) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    QV_CLONABLE(HorizontalLayoutGroup)
    void calculateLayoutInputHorizontal() override {
        LayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0, false);
    }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    QV_CLONABLE(VerticalLayoutGroup)
    void calculateLayoutInputHorizontal() override {
        LayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0, true);
    }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, true); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

} // namespace engine
