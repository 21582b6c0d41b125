#pragma once
// The component of a full-screen busy overlay: its background and the animator of its busy
// animation, which keeps its state while the overlay is hidden so that the animation
// resumes where it was when the overlay shows again.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class BlockerController : public engine::Component {
public:
    engine::Ref<engine::Image> blockerBG;
    engine::Ref<engine::Animator> loadingAnimator;

    void start() override;
};
