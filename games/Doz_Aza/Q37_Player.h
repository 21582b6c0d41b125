#pragma once
// The plane of Q37 (its object is named "Player"): joystick flight in the physics step with
// speed limits, banking and the camera following; two lives (burning after the first hit,
// exploding after the second); the shield, the speed boost and the flares.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/framework/BaseGameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"

class Q37_MainController;

class Q37_Player : public BaseGameObject {
public:
    static constexpr const char* kObjectName = "Player";
    static constexpr float kEngineStartDelay = 3;
    // The flares' particles reach this far around the plane.
    static constexpr float kFlaresRadius = 2;

    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Transform> planeObject;  // banks
    engine::Ref<engine::Transform> planeModel;   // shakes while burning
    engine::Ref<engine::SpriteRenderer> planeSpriteRenderer;  // takes the plane's colour
    engine::Ref<Q37_MainController> mc;
    engine::Ref<engine::Camera> cam;

    // Speeds.
    float horizontalSpeed = 15, verticalSpeed = 15, moveSpeed = 3;
    float topSpeedNormal = 8, topSpeedIdle = 4.5f, topSpeedBoosted = 15, minSpeed = 4.5f;
    float topSpeed = 8;
    float horizontalMove = 0, verticalMove = 0;

    // Power-ups.
    bool shieldActive = false;
    float shieldCountDown = 3, shieldCountDownReset = 3;
    engine::Ref<engine::GameObject> shield;
    bool speedBoost = false;
    float speedBoostCountDown = 6, speedBoostCountDownReset = 6;
    engine::Ref<engine::TrailRenderer> boostTrail;
    bool flaresActive = false, flaresDeployed = false;
    float flaresCountDown = 3, flaresCountDownReset = 3;
    std::function<engine::GameObject*(engine::GameObject* parent)> flr;  // the flares template
    engine::Ref<engine::GameObject> flr_spawned;

    // Damage.
    int32_t numberOfLives = 2;
    engine::Ref<engine::ParticleSystem> particleOnFire, particleExplosion;
    engine::Tween onFireShakeTween;
    bool exploded = false, gameOverTriggered = false;

    // Banking: the model's turn about its own long axis, 360 level, kept in 310..410.
    float previousRBAngle = 0;
    float bankYaw = 360;
    engine::Ref<engine::TrailRenderer> trailLeft, trailRight;

    // Sound: the engine loop and its two clips.
    engine::Ref<engine::AudioSource> planeAudioSource;
    std::shared_ptr<engine::AudioClip> boostActiveSound, boostInactiveSound;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;

    void decreaseLife();
    void planeOnFire(bool active);
    void setPlaneColor(int index);
    void resetPlaneColor() { setPlaneColor(0); }

    // The heading of a velocity in degrees: 0 up, 90 right, in [0, 360).
    static float headingOf(engine::Vec2 velocity);
    // The velocity with its length brought into [minSpeed, top] (zero below 0.00001).
    static engine::Vec2 clampSpeed(engine::Vec2 velocity, float minSpeed, float top);
    // One banking step from the last heading to this one; returns the yaw and sets which
    // wing trail shows (-1 left, 1 right, 0 none).
    static float bankStep(float yaw, float previousHeading, float heading, int& trailSide);

private:
    void fly();
    void bank(float heading);
    void flaresStep();
    void playEngine(const std::shared_ptr<engine::AudioClip>& clip);
};
