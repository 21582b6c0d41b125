#pragma once
// An image drawn only outside the interface mask it sits under: the shop's front wall, with
// the shop window cut out of it. It turns the mask above it (its parent's Mask) into an
// inverse one when it wakes, so the image shows everywhere except inside the mask's
// rectangle, and presses inside the window pass through it.
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Quorvel_ZerizIridev {

class CutoutMask : public engine::Image {
public:
    QV_CLONABLE(CutoutMask)

    void awake() override;

    // The mask this image is cut by (its parent's), or none.
    engine::Mask* CutBy() const;
};

} // namespace Quorvel_ZerizIridev
