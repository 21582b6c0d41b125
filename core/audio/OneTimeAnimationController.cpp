/*
 * Deactivates the animator's whole object on state exit, so replaying needs the object activated
 * again.
 */
#include "core/audio/OneTimeAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void OneTimeAnimationController::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (engine::GameObject* go = animator.gameObject()) go->setActive(false);
}
