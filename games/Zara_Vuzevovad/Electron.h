#pragma once
// One electron on a ring. A proton that has not popped yet and touches it pops, the sprite
// punches, the hit particle plays and the static ElectronHit tells the round which electron
// was hit (its handlers belong to the round, which removes them when it ends or is
// destroyed). Pop takes the electron off the play (collider off, sprite hidden, pop effect)
// and destroys it once the effect has run; Stop turns its body kinematic so the ring carries
// it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_ZaraVuzevovad {

class Electron : public engine::Component {
public:
    QV_CLONABLE(Electron)

    static inline engine::Event<Electron*> ElectronHit;

    engine::Ref<engine::GameObject> _sprite;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    engine::Ref<engine::ParticleSystem> _particle;

    void awake() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onDestroy() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override {
        engine::remapRef(_sprite, remap);
        engine::remapRef(_hitParticle, remap);
        engine::remapRef(_particle, remap);
    }

    void Pop();
    void Stop();
    bool popped() const { return _popped; }

private:
    engine::Vec3 _scale{1, 1, 1};
    engine::Tween _punchTween;
    bool _popped = false;
};

} // namespace Quorvel_ZaraVuzevovad
