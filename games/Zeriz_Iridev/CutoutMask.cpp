/*
 * Waking runs the base image's own wake-up and then inverts the direct parent's mask; without one,
 * nothing more happens.
 */
#include "games/Zeriz_Iridev/CutoutMask.h"

#include "engine/core/GameObject.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

Mask* CutoutMask::CutBy() const {
    GameObject* parent = gameObject()->parent();
    return parent ? parent->getComponent<Mask>() : nullptr;
}

void CutoutMask::awake() {
    Image::awake();
    if (Mask* mask = CutBy()) mask->inverse = true;
}

} // namespace Quorvel_ZerizIridev
