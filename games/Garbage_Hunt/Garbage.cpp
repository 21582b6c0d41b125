/*
 * Sinks a garbage piece with a tween and raises GarbageFinished with false at the bottom or true
 * when it is caught. Sinking keeps a second Release from restarting the tween.
 */
#include "games/Garbage_Hunt/Garbage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

void Garbage::awake() { _startPos = transform()->position(); }

void Garbage::onDestroy() { _sinkTween.kill(); }

void Garbage::Release(float minY, float duration) {
    if (Sinking) return;
    Sinking = true;
    _sinkTween.kill();
    Ref<Garbage> self(this);
    _sinkTween = tweenMoveY(transform(), minY, duration).setEase(Ease::Linear).bindTo(this).onComplete([self] {
        if (Garbage* g = self.get()) g->GarbageFinished.raise(g, false);
    });
}

void Garbage::Catch() {
    // A piece that was never released raises nothing here. Sinking stays set when the tween ends,
    // so a piece lying at minY can still be caught until ResetGarbage clears it.
    if (!Sinking) return;
    Sinking = false;
    _sinkTween.kill();
    GarbageFinished.raise(this, true);
}

void Garbage::ResetGarbage() {
    transform()->setPosition(_startPos);
    Sinking = false;
}

} // namespace Quorvel_GarbageHunt
