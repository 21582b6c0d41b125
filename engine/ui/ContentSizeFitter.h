#pragma once
// Sizes its own rectangle to its minimum or preferred layout size along either axis.
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    QV_CLONABLE(ContentSizeFitter)
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }
    void onEnable() override { RectTransform::markLayoutDirty(); }

private:
    void fit(int axis);
};

} // namespace engine
