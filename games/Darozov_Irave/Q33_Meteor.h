#pragma once
// A meteor of game Q33: it falls at its level's speed along its down direction, fades out
// in the vortex and back in at the transition zone, explodes on the ship, and counts as
// passed once it has left the screen's exit boundary. A freeze stops it, visible, for 2 s.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Q33_Scripts {

class Q33_GameManager;

class Q33_Meteor : public engine::Component {
public:
    QV_CLONABLE(Q33_Meteor)

    static constexpr float kFreezeSeconds = 2;
    static constexpr float kExitFadeSeconds = 1;
    static constexpr float kDestroyAfterHit = 0.1f;

    engine::Ref<Q33_GameManager> _gameManager;
    float _speed = 0;
    float _invisibilityTime = 0;
    bool _isFrozen = false;
    float _freezingTime = kFreezeSeconds;
    std::function<engine::GameObject*(engine::GameObject* parent)> _explosion;
    engine::Ref<engine::GameObject> _frozenEffect;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    uint32_t serial = 0;     // order of making in the scene
    bool hitTaken = false;   // the ship has counted this meteor's hit
    bool leaving = false;    // fading out below the screen

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;

    void Freezing(bool isFrozen);
    void Invisibility(bool isInvisible);
    // Its own handling of the ship's contact: out of the wave, the explosion, gone soon.
    void hitShip();
    float alpha() const;

private:
    void fadeTo(float alpha, float seconds);
    void passed();
    engine::Vec3 fallVelocity() const;
    engine::Tween fade_;
    bool hit_ = false;
    float destroyIn_ = -1;
};

} // namespace Q33_Scripts
