#pragma once
// Clips the children of its rectangle to it (rect clip), or with `inverse` hides them inside it
// (children show only outside the rectangle). Raycasts are clipped the same way.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour {
public:
    QV_CLONABLE(Mask)
    bool showMaskGraphic = true;
    bool inverse = false;
};

} // namespace engine
