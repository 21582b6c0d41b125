#pragma once
// Alpha, interactability and raycast blocking for a subtree; each multiplies or combines with
// the groups above it unless ignoreParentGroups is set.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
public:
    QV_CLONABLE(CanvasGroup)
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
