#pragma once
// A homing missile of Q37. The controller turns it towards the plane and moves it along its
// local -x in the physics step. It collides only while seen: out of view its collider is a
// trigger and it passes through everything. It lives 13 s, then fades out in 1 s.
#include <cstdint>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "games/Doz_Aza/Q37Enemy.h"

class Q37_Missile : public Q37Enemy {
public:
    static constexpr float kFadeSeconds = 1;

    float moveSpeed = 5, rotateSpeed = 3;  // replaced at start by random values
    int32_t lifeTimes = 13;
    engine::Tween fadeTween;
    bool exploded = false;
    int32_t colorIndex = 1;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::ParticleSystem> explosion;
    engine::Ref<engine::BoxCollider2D> bc;

    // Whether its own per-frame step runs (only while seen).
    bool stepOn() const { return stepOn_; }

    void awake() override;
    void start() override;
    void update() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void flaresHit() override;

private:
    engine::Routine lifeRoutine();
    void explode();
    bool stepOn_ = false;
};
