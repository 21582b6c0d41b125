#pragma once
// The player's ice cube: a 2D body that falls under the scene world's gravity, slides
// sideways by the tilt of the device, wraps around the screen's edges, melts at a steady
// rate, melts faster on blades, is cooled by snow and quickened for a while by speed bolts,
// and dies when it has melted or touches something deadly.
//
// Wake: kinematic (it waits), melt 0, the gyroscope switched on (off again when the cube is
// destroyed). Initialize: back at its start, colliders on, the world's gravity
// (0, -_gravity), dynamic, dripping, started.
// Each frame once started: melting; the grounded test (a thin box cast down on "Water");
// the tilt input and the side speed (weaker in the air, quicker with a bonus); the sliding
// sound and frost trail; the screen wrap, keeping the velocity. After the frame's updates
// the child animators take the stretch pose of the fall.
//
// Triggers: "Finish" kills, "Respawn" is a blade (+0.25 melt), a Collectible is snow (-0.15
// melt) or a speed bonus; the pick-up is destroyed. A hard landing (the previous frame
// falling at 5 units per second or faster, the contact not above the cube's middle) bounces.
// Death is raised once: the colliders go off, the cube hops up and falls out of the view.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

namespace Quorvel_DudoderAder {

class IceCube : public engine::Component {
public:
    static constexpr const char* kDeadlyTag = "Finish";
    static constexpr const char* kBladeTag = "Respawn";
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kStretchState = "Stretch";
    static constexpr const char* kBounceState = "Bounce";
    static constexpr float kBladeMelt = 0.25f;
    static constexpr float kSnowCooling = 0.15f;
    static constexpr float kAirSteering = 0.2f;
    static constexpr float kHardLanding = -5;
    static constexpr engine::Vec2 kDeathHop{0, 3.2f};
    static constexpr engine::Vec2 kGroundBox{1.2f, 0.15f};
    static constexpr float kGroundBoxBelow = 0.7f;
    static constexpr float kGroundCast = 0.35f;

    // Tunables.
    float _speed = 1;
    float _gravity = 20;
    float _maxSpeed = 3.5f;
    float _screenSizeX = 5.4f;
    float _meltRate = 0.1f;
    float _speedBonusMultiplier = 1.3f;
    float _speedBonusDuration = 5;

    // Looks and sounds.
    std::vector<engine::SpritePtr> _meltSprites;
    engine::Ref<engine::ParticleSystem> _dripParticle;
    engine::Ref<engine::ParticleSystem> _meltParticle;
    engine::Ref<engine::ParticleSystem> _frostPoofParticle;
    engine::Ref<engine::ParticleSystem> _frostBlastParticle;
    engine::Ref<engine::ParticleSystem> _frostTrailParticle;
    engine::Ref<engine::AudioSource> _frictionAudioSource;
    engine::Ref<engine::AudioSource> _fxAudioSource;
    std::shared_ptr<engine::AudioClip> _fallFx;
    std::shared_ptr<engine::AudioClip> _collectibleFx;
    std::shared_ptr<engine::AudioClip> _bladeFx;

    engine::Event<> Death;

    float HInput() const { return _hInput; }
    float MeltAmount() const { return _meltAmount; }
    void setMeltAmount(float amount);
    float VerticalVelocity() const;
    float VerticalPosition() const;
    float SideSpeed() const { return _sideSpeed; }
    float BonusMultiplier() const { return _bonusMultiplier; }
    bool Grounded() const { return _grounded; }
    bool Started() const { return _started; }
    bool Dead() const { return _dead; }
    int CurrentSpriteIndex() const { return _currentSpriteIndex; }
    engine::Rigidbody2D* Body() const { return _rb.get(); }

    // Back at the start, ready to fall (the round calls it).
    void Initialize();

    // The horizontal velocity after steering with sideSpeed: kept when the steer is small,
    // or pushes the same way and is not stronger; otherwise the steer's.
    static float SteeredVelocity(float sideSpeed, float velocityX);

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void UpdateSprites();
    void Die();
    void StartSpeedBonus();
    engine::Routine SpeedBonusRoutine();
    void Wrap();
    void UpdateSliding(float dt);

    engine::Ref<engine::Rigidbody2D> _rb;
    std::vector<engine::Ref<engine::Collider2D>> _collider;
    std::vector<engine::Ref<engine::SpriteRenderer>> _cubeRenderers;
    std::vector<engine::Ref<engine::Animator>> _cubeAnimators;
    engine::Vec3 _initPos;
    uint32_t _groundMask = 0;

    float _meltAmount = 0;
    int _currentSpriteIndex = 0;
    float _hInput = 0;
    float _sideSpeed = 0;
    float _bonusMultiplier = 1;
    bool _grounded = false;
    bool _started = false;
    bool _dead = false;
    engine::Vec2 _prevVelocity;
    engine::RoutineId _bonusRoutine = 0;
};

} // namespace Quorvel_DudoderAder
