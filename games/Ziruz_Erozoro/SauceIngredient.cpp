/*
 * Plays a sauce being squeezed from its bottle as one sequence of two equal halves. Animate starts
 * it, the bottle goes down in the first half and comes back in the second while the sauce flies
 * out, and onDestroy stops it.
 */
#include "games/Ziruz_Erozoro/SauceIngredient.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void SauceIngredient::Animate(float duration) {
    Transform* bottle = _bottleTransform.get();
    Transform* sauce = _sauceTransform.get();
    if (!bottle || !sauce) return;
    _squeeze.kill();
    const float half = duration / 2;
    // The callbacks run later, so they go through a Ref, which skips them once this object is
    // gone.
    Ref<SauceIngredient> self(this);
    _squeeze = Tweens::sequence(this);
    _squeeze.insertCallback(0, [self] {
        self.with([](SauceIngredient& s) {
            Transform* b = s._bottleTransform.get();
            Transform* t = s._sauceTransform.get();
            if (!b || !t) return;
            b->gameObject()->setActive(true);
            t->gameObject()->setActive(true);
            if (Transform* nozzle = s._nuzzleTransform.get()) t->setPosition(nozzle->position());
            t->setLocalScale({0.2f, 0.2f, 0.2f});
        });
    });
    _squeeze.insert(0, tweenLocalMoveY(bottle, -0.25f, half).setEase(Ease::InQuad));
    // With a duration of 0.6 the bottle is lowest at 0.3, when it turns back and the sauce sets
    // off.
    _squeeze.insert(half, tweenLocalMoveY(bottle, 0, half).setEase(Ease::OutQuad));
    _squeeze.insert(half, tweenLocalMove(sauce, {0, 0, 0}, half).setEase(Ease::OutCubic));
    _squeeze.insert(half, tweenScale(sauce, 1.0f, half).setEase(Ease::InCubic));
    _squeeze.insertCallback(duration, [self] {
        self.with([](SauceIngredient& s) {
            if (Transform* b = s._bottleTransform.get()) b->gameObject()->setActive(false);
        });
    });
    _squeeze.setEase(Ease::Linear).play();
}

void SauceIngredient::onDestroy() { _squeeze.kill(); }

void SauceIngredient::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(_nuzzleTransform, remap);
    remapRef(_bottleTransform, remap);
    remapRef(_sauceTransform, remap);
}

} // namespace Quorvel_ZiruzErozoro
