/*
 * Moves the penguin and decides when a crossing is won or lost, working from a handful of flags. A
 * move passes canMove, then jumpTo starts the tween whose start launches PlayerJumped; collision
 * and trigger callbacks keep onFloe and atStart, and update reads the flags to drift the penguin
 * or fail it. PlayerFailed and PlayerSucceed latch a flag that shuts out further moves and
 * endings, wait, then report through ControlLevel. SetPlayer has to run before another crossing,
 * as nothing else here clears those two flags.
 */
#include "games/Icy_Road/Q58_Player.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "games/Icy_Road/Q58_Floe.h"
#include "games/Icy_Road/Q58_FloeLane.h"
#include "games/Icy_Road/Q58_GameController.h"

using namespace engine;
using Q58::eQ58FxSoundStates;

void Q58_Player::play(const std::string& state) {
    if (Animator* a = playerAnimator.get()) a->play(state);
}

void Q58_Player::update() {
    if (isSucceed || isDead) return;
    if (onFloe) {
        if (const Q58_Floe* floe = contactFloe.get())
            if (const Q58_FloeLane* lane = floe->GetLane()) {
                const Vec3 p = transform()->position();
                // Drift acts along x alone and is scaled by frame time: a drift of 4 over 0.02 s
                // shifts the penguin 0.08.
                transform()->setPosition({p.x + lane->drift() * Time::deltaTime, p.y, p.z});
            }
    }
    // inAir covers the gap between floes; without it, leaving the ice in a hop would count as a
    // fall.
    if (!atStart && !onFloe && !inAir) startRoutine(PlayerFailed());
}

void Q58_Player::onCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject.get();
    if (!other) return;
    if (auto* floe = other->getComponent<Q58_Floe>()) {
        onFloe = true;
        contactFloe = floe;
    }
}

void Q58_Player::onCollisionExit(const Collision&) { onFloe = false; }

void Q58_Player::onTriggerEnter(Collider* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (name == "StartCollider") atStart = true;
    else if (name == "FinishCollider") startRoutine(PlayerSucceed());
    else if (name == "WallCollider") startRoutine(PlayerFailed());
}

void Q58_Player::onTriggerExit(Collider* other) {
    if (other && other->name() == "StartCollider") atStart = false;
}

void Q58_Player::jumpTo(Vec3 target) {
    // Set at once, not when the tween starts, so a second move is refused straight away and update
    // sees no unsupported penguin.
    inAir = true;
    jump_ = tweenJump(transform(), target, kJumpPower, 1, kJumpSeconds).onStart([this] { startRoutine(PlayerJumped()); });
}

void Q58_Player::MoveForward() {
    if (!canMove()) return;
    const Vec3 p = transform()->position();
    // The target height is startPos.y, not the current y, so height errors do not add up over
    // hops; from z -7 the first hop lands at z 0.
    jumpTo({p.x, startPos.y, p.z + frontalJumpOffset});
    Haptics::lightImpact();
}

void Q58_Player::MoveBackwards() {
    if (!canMove() || atStart) return;
    const Vec3 p = transform()->position();
    jumpTo({p.x, startPos.y, p.z - frontalJumpOffset});
}

void Q58_Player::MoveLeft() {
    if (!canMove()) return;
    const Vec3 p = transform()->position();
    jumpTo({p.x - lateralJumpOffset, startPos.y, p.z});
}

void Q58_Player::MoveRight() {
    if (!canMove()) return;
    const Vec3 p = transform()->position();
    jumpTo({p.x + lateralJumpOffset, startPos.y, p.z});
}

Routine Q58_Player::PlayerJumped() {
    if (Q58_GameController* game = gameController.get()) {
        game->playFxBySoundState(eQ58FxSoundStates::JUMP, 1, 1);
        ++game->jumpCount;
    }
    play(isJumping);
    auto landing = seconds(kJumpSeconds);
    co_await landing;
    play(isIdling);
    inAir = false;
}

Routine Q58_Player::PlayerFailed() {
    if (isSucceed || isDead) co_return;
    Haptics::failure();
    Q58_GameController* game = gameController.get();
    if (game) {
        game->playFxBySoundState(eQ58FxSoundStates::FAIL, 0.5f, 1);
        if (Camera* cam = game->cam.get()) tweenShakePosition(cam->transform(), 1, 0.5f, 10, 90, false, true);
    }
    // Set before the first wait, so that update and a wall touch cannot both run the sinking.
    isDead = true;
    // A jump under way ends here (a wall touched in the air): the penguin sinks where it is.
    if (jump_.isActive()) jump_.kill();
    play(isFalling);
    const Vec3 p = transform()->position();
    if (GameObject* splash = splashFx.get()) {
        splash->transform()->setPosition({p.x, kWaterY, p.z});
        splash->setActive(true);
    }
    if (Rigidbody* body = rb.get()) {
        body->setConstraints(RigidbodyConstraints::None);
        body->setIsKinematic(false);
    }
    // Gravity stays off while the tween pulls the body to y -3 in 0.1 s; it comes on after one
    // second, and the controller hears of the fall after two.
    tweenMoveY(transform(), kSinkY, kSinkSeconds);
    auto sinking = seconds(1);
    co_await sinking;
    if (GameObject* splash = splashFx.get()) splash->setActive(false);
    if (Rigidbody* body = rb.get()) body->setUseGravity(true);
    auto under = seconds(1);
    co_await under;
    if (Q58_GameController* g = gameController.get()) g->ControlLevel(false);
}

Routine Q58_Player::PlayerSucceed() {
    // Once per crossing, and never after a fall.
    if (isSucceed || isDead) co_return;
    isSucceed = true;
    Haptics::success();
    if (Q58_GameController* game = gameController.get()) game->playFxBySoundState(eQ58FxSoundStates::SUCCESS, 1.5f, 1);
    OnSuccess.raise();
    // The controller hears of the crossing 0.2 + 1 = 1.2 s after the finish is touched.
    auto dive = seconds(0.2);
    co_await dive;
    play(isFalling);
    auto home = seconds(1);
    co_await home;
    if (Q58_GameController* g = gameController.get()) g->ControlLevel(true);
}

void Q58_Player::SetPlayer() {
    if (jump_.isActive()) jump_.kill();
    if (Rigidbody* body = rb.get()) {
        body->setIsKinematic(true);
        body->setUseGravity(false);
    }
    transform()->setPosition(startPos);
    transform()->setRotation({});
    play(isIdling);
    // Set by hand: with all the flags off, the next update would start PlayerFailed.
    atStart = true;
    onFloe = inAir = isDead = isSucceed = false;
}
