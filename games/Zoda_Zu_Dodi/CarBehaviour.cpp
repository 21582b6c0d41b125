/*
 * Runs a car's animation while it moves and puts up the face that tells how its service ended.
 */
#include "games/Zoda_Zu_Dodi/CarBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

void CarBehaviour::awake() {
    if (SpriteRenderer* bubble = _feedbackSpriteRenderer.get()) bubble->gameObject()->setActive(false);
    setMoving(false);
}

void CarBehaviour::setMoving(bool moving) {
    _moving = moving;
    // Speed 0 holds the current frame, so the animation goes on from there at the next move.
    if (Animator* animator = _animator.get()) animator->setSpeed(moving ? 1.0f : 0.0f);
}

void CarBehaviour::GiveFeedback(bool success) {
    SpriteRenderer* bubble = _feedbackSpriteRenderer.get();
    if (!bubble) return;
    bubble->sprite = success ? _happySprite : _angrySprite;
    bubble->gameObject()->setActive(true);
}

// Points a clone's references at its own parts instead of the template's.
void CarBehaviour::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(_animator, remap);
    remapRef(_feedbackSpriteRenderer, remap);
}

} // namespace Quorvel_ZodaZuDodi
