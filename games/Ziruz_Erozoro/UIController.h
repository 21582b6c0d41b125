#pragma once
// The game's intro panel, skip button and end panel, and the full-screen screen transition:
// "Outro" wipes it over the screen (it stays there), "Intro" wipes it away again.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_ZiruzErozoro {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    static constexpr const char* kIntroState = "Intro";
    static constexpr const char* kOutroState = "Outro";

    engine::Ref<engine::Animator> _transitionAnimator;
    engine::Ref<engine::Text> _endGameText;

    // Show the transition object and play its state from the start.
    void PlayScreenTransitionIntro();
    void PlayScreenTransitionOutro();

private:
    void PlayTransition(const char* state);
};

} // namespace Quorvel_ZiruzErozoro
