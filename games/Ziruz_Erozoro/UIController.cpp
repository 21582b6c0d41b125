/*
 * Shows the transition object and plays one of its two states from the start; without an animator
 * the calls do nothing.
 */
#include "games/Ziruz_Erozoro/UIController.h"

#include "engine/core/GameObject.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void UIController::PlayTransition(const char* state) {
    Animator* animator = _transitionAnimator.get();
    if (!animator) return;
    animator->gameObject()->setActive(true);
    animator->play(state, 0);
}

void UIController::PlayScreenTransitionIntro() { PlayTransition(kIntroState); }

void UIController::PlayScreenTransitionOutro() { PlayTransition(kOutroState); }

} // namespace Quorvel_ZiruzErozoro
