#pragma once
// The runner of Q27: it faces its last move, bounces off walls (the maze brings it back) and
// wins the round on touching the target.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

class Q27_MazeGenerator;

class Q27_Player : public engine::Component {
public:
    // Chance in 100 that a wall hit shows the stun stars: a draw of 0..99 above this.
    static constexpr int kStunDrawAbove = 75;
    static constexpr float kPunchSeconds = 0.4f;

    engine::Ref<Q27_MazeGenerator> mg;
    engine::Ref<engine::Animator> playerAnimator;  // on the art, whose x scale mirrors the side picture
    bool left = false, right = false, up = false, down = false;  // the current or last move
    engine::Ref<engine::BoxCollider2D> bc;
    engine::Ref<engine::ParticleSystem> dust, stunStars;

    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onCollisionExit2D(const engine::Collision2D& collision) override;
    void onTriggerExit2D(engine::Collider2D* other) override;

    // Dust, and now and then the stun stars, each from the start.
    void hitWallEffect();
    void clearDirections() { left = right = up = down = false; }

private:
    void reachTarget(engine::GameObject* targetObject);
    engine::Tween punch_;
};
