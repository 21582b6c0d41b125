#pragma once
// A flying proton. Shoot sets its velocity; Pop marks it popped (a second contact in the same
// physics step sees that and counts nothing), stops the body, turns its collider off, hides
// its body object and destroys it once its pop effect has run (at once without one). A
// proton that reaches a collider tagged "Finish" is destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_ZaraVuzevovad {

class Proton : public engine::Component {
public:
    QV_CLONABLE(Proton)

    static constexpr const char* kFinishTag = "Finish";

    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::ParticleSystem> _popParticle;  // optional
    bool Popped = false;

    void Shoot(engine::Vec2 moveVector);
    void Pop();
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override {
        engine::remapRef(_body, remap);
        engine::remapRef(_popParticle, remap);
    }
};

} // namespace Quorvel_ZaraVuzevovad
