#pragma once
// The vehicle: it changes lane by the two buttons, follows the road's height (the camera
// following it), turns along the road's heading, and plays one of five crash animations when
// it hits an obstacle.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

class Q8_ForegroundManager;

class Q8_Player : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kLaneViewportX[3] = {0.08f, 0.5f, 0.92f};
    static constexpr float kLaneZ = -17;
    // Degrees a tyre turns per second for each unit of animator speed.
    static constexpr float kTyreDegreesPerSpeed = 360;

    engine::Ref<Q8_ForegroundManager> fm;
    float changeLaneSpeed = 7;
    int32_t desiredLane = 1;
    std::array<engine::Vec3, 3> lanes{};
    float roadYCoor = 1;
    float camYCoorOffset = 5.2f;
    engine::Vec3 newDirection{};
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> atvModel;
    engine::Ref<engine::Transform> wheelFrontLeft, wheelFrontRight;
    // The wheels' animators: each tyre turns at wheelAnimatorSpeed about its axle.
    std::vector<engine::Ref<engine::Transform>> wheelAnimators;
    float wheelAnimatorSpeed = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> wheelDustParticleSystems;
    engine::Ref<engine::AudioSource> engineSoundSource;
    bool isSpinning = false;
    bool startingSequenceCompleted = false;
    bool finishingSequenceStarted = false;  // never set
    engine::Vec3 camDefaultRotation{};
    std::array<engine::Tween, 5> crashSequences{};
    int32_t crashesPlayed = 0;  // crash animations started (for the tests)

    void start() override;
    void update() override;
    void onCollisionExit(const engine::Collision& collision) override;

    void updateLaneCoordinates();
    void LeftButtonClicked();
    void RightButtonClicked();
    void playerCollided(int crashTweenIndex);
    void rotatePlayer();
    void setDirection(engine::Vec3 direction);
    void startWheelDust();
    void stopWheelDust();
    void stopAllTweens();

private:
    void buildCrashSequences();
    void turnTween(engine::Vec3 leftWheel, engine::Vec3 rightWheel, engine::Vec3 body);
    void resetBody();
};
