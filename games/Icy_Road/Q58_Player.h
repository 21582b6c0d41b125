#pragma once
// The Q58 penguin: it jumps forward, back or sideways (one hop of height 3 in 0.5 s), rides the
// floe it stands on, and falls when it is neither in the start area, on a floe nor in the air,
// or when it touches a side wall; reaching the finish is a crossing. After a fall or a
// crossing the game sets it back at the start.
//
// Its body is kinematic (moved by its jumps and its floe) with a small sphere at its feet; the
// trigger volumes are told apart by their objects' names.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

class Q58_Floe;
class Q58_GameController;

class Q58_Player : public engine::Component {
public:
    static constexpr float frontalJumpOffset = 7;
    static constexpr float lateralJumpOffset = 2;
    static constexpr engine::Vec3 startPos{7, 0.4f, -7};
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kSinkY = -3;
    static constexpr float kSinkSeconds = 0.1f;
    static constexpr float kWaterY = 0.0f;  // where the splash shows
    // The animator states.
    static inline const std::string isJumping = "isJumping";
    static inline const std::string isIdling = "isIdling";
    static inline const std::string isFalling = "isFalling";

    engine::Ref<Q58_GameController> gameController;
    engine::Ref<Q58_Floe> contactFloe;  // the floe last touched
    engine::Ref<engine::Animator> playerAnimator;
    bool atStart = true;
    bool onFloe = false;
    bool inAir = false;
    bool isDead = false;
    bool isSucceed = false;
    engine::Ref<engine::GameObject> splashFx;
    engine::Ref<engine::Rigidbody> rb;
    engine::Event<> OnSuccess;

    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;

    void MoveForward();
    void MoveBackwards();
    void MoveLeft();
    void MoveRight();
    // Back at the start: kinematic without gravity, unturned, idle, every flag but atStart off.
    void SetPlayer();

    engine::Routine PlayerJumped();
    engine::Routine PlayerFailed();
    engine::Routine PlayerSucceed();

    // Whether a move would be taken now (not in the air, fallen or across).
    bool canMove() const { return !inAir && !isDead && !isSucceed; }

private:
    void jumpTo(engine::Vec3 target);
    void play(const std::string& state);
    engine::Tween jump_;
};
