#pragma once
// A rocket of Q37: it crosses the plane's neighbourhood in a straight line from one side to
// the other, with a warning marker at the edge of the view until it comes into view.
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "games/Doz_Aza/Q37Enemy.h"

class Q37_Rocket : public Q37Enemy {
public:
    static constexpr float kArrivedWithin = 1;
    static constexpr float kEffectLinger = 2;  // seconds an explosion outlives its rocket

    engine::Vec2 spawnPoint{}, destination{};
    float rocketSpeed = 20;
    float spawnOffset = 30;
    engine::Ref<engine::GameObject> warn;  // the warning marker
    bool exploded = false;
    engine::Ref<engine::ParticleSystem> explosion;
    engine::Ref<engine::Collider2D> collider;
    bool warningDone = false;  // it has been in view: the warning stays hidden

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void flaresHit() override;

    // The four entry points round a plane position (side a: 0 left, 1 top, 2 right, 3
    // bottom) with an offset b along the side.
    static engine::Vec2 sidePoint(engine::Vec2 plane, int side, int offset, float distance);

private:
    void explode();
    // The explosion plays and the rocket goes at once (an exploded one just goes).
    void destroyRocket();
};
