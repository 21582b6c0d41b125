/*
 * Answers the size queries from a stored table, so the answers are as recent as the last
 * setLayoutInputForAxis call for that axis. The child list is likewise a snapshot, refilled by
 * calculateLayoutInputHorizontal, which has to run before children() is used for sizing or
 * placing.
 */
#pragma once
// Base of the layout groups: padding, child alignment, the participating children and the
// sizes the group reports to its own parent.
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return total_[0][0]; }
    float preferredWidth() const override { return total_[0][1]; }
    float flexibleWidth() const override { return total_[0][2]; }
    float minHeight() const override { return total_[1][0]; }
    float preferredHeight() const override { return total_[1][1]; }
    float flexibleHeight() const override { return total_[1][2]; }

    void calculateLayoutInputHorizontal() override;
    void onEnable() override { RectTransform::markLayoutDirty(); }
    void onDisable() override { RectTransform::markLayoutDirty(); }

protected:
    const std::vector<RectTransform*>& children() const { return children_; }
    void setLayoutInputForAxis(float mn, float pref, float flex, int axis);
    float alignmentOnAxis(int axis) const;
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    // A negative size keeps the child's current sizeDelta on that axis.
    void setChildAlongAxis(RectTransform* rt, int axis, float pos, float size = -1);
    float total(int axis, int which) const { return total_[axis][which]; }

private:
    // Borrowed pointers: a child destroyed after the last collection leaves a dangling entry until
    // the next one.
    std::vector<RectTransform*> children_;
    // Indexed by axis, then minimum, preferred, flexible.
    float total_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

} // namespace engine
