#pragma once
// Game Q33's spaceship: pushed left or right while a move button is held, rolled by its
// sideways speed and kept inside the screen's bounds between two side walls. It takes items
// (freeze, shield) and meteors by trigger contact; three unshielded hits in a wave destroy
// it and end the play.
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Q33_Scripts {

class Q33_GameManager;
class Q33_Meteor;
class Q33_SpecialItem;

class Q33_PlayerController : public engine::Component {
public:
    QV_CLONABLE(Q33_PlayerController)

    static constexpr float kFreezeSearchRange = 500;
    static constexpr float kMaxRoll = 65;
    static constexpr float kShieldSeconds = 7;

    engine::Ref<Q33_GameManager> _gameManager;
    float _speed = 3;
    float _tilt = -20;
    int32_t _life = 3;
    bool _isProtected = false;
    float _protectionTime = kShieldSeconds;
    bool _toLeft = false, _toRight = false;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::GameObject> _engine;  // the flame
    engine::Ref<engine::Animation> _idle;
    engine::Ref<engine::GameObject> _shield;
    engine::Ref<engine::ParticleSystem> _faultSmoke;
    std::function<engine::GameObject*(engine::GameObject* parent)> _explosion;
    engine::Ref<engine::GameObject> _tiltSmokeL, _tiltSmokeR;
    engine::Ref<engine::GameObject> _leftCollision, _rightCollision;
    engine::Ref<engine::AudioSource> _moveAudio;
    bool destroyed = false;  // the ship's last life was lost

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider* other) override;

    void PointerDownLeft() { _toLeft = true; }
    void PointerUpLeft() { _toLeft = false; }
    void PointerDownRight() { _toRight = true; }
    void PointerUpRight() { _toRight = false; }
    void StartIdleAnimation();
    void Protection(bool isActive);
    void engineOn(bool on);
    void showFaultSmoke(bool on);
    // Where the ship's picture is (below the ship before the launch).
    engine::Vec3 launchPoint() const;

    // The contacts (the meteor's own handling runs first).
    void takeItem(Q33_SpecialItem& item);
    void hitByMeteor(Q33_Meteor& meteor);
    // The meteor the freeze search picks: above the ship, not frozen, nearest within range
    // (the earlier made on a tie); nullptr when there is none.
    Q33_Meteor* freezeTarget() const;

private:
    void destroyShip();
};

} // namespace Q33_Scripts
