/*
 * Turns physics contacts and distance into the two events the match is judged by, and places the
 * ball for each serve. A contact first acts on the ball itself, as a push from the racket or a
 * return by the opponent, and only then goes out through onBallCollided; the floor raises
 * onBallOutOfBounds instead. The field side decides whether the opponent may strike: the serves
 * set it here, and the match turns it over after a stroke.
 */
#include "games/Table_Tennis/Q55_BallController.h"

#include "core/QManagers.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/device/Haptics.h"
#include "games/Table_Tennis/Q55_MainController.h"
#include "games/Table_Tennis/Q55_OpponentController.h"

using namespace engine;

void Q55_BallController::later(float sec, std::function<void()> action) {
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(sec, std::move(action), this);
    else invoke(sec, std::move(action));
}

void Q55_BallController::fixedUpdate() {
    Rigidbody* body = rb.get();
    if (!body) return;
    const Vec3 v = body->velocity();
    // Shortens the velocity but keeps its direction: with maxSpeed 15, (0, 12, 16) of length 20
    // becomes (0, 9, 12).
    if (v.length() > maxSpeed) body->setVelocity(v.normalized() * maxSpeed);
}

void Q55_BallController::update() {
    Rigidbody* racket = playerRigidbody.get();
    if (!racket) return;
    // Raised again in each frame the ball stays out of reach, so a listener has to ignore repeats,
    // as the match does once a point is scored.
    if (Vec3::distance(transform()->position(), racket->transform()->position()) > kOutOfReach) onBallOutOfBounds.raise();
}

void Q55_BallController::onCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject.get();
    if (!other) return;
    if (other == floor.get()) {
        onBallOutOfBounds.raise();
        return;
    }
    Rigidbody* body = rb.get();
    Rigidbody* racket = playerRigidbody.get();
    if (racket && other == racket->gameObject()) {
        Haptics::vibrate();
        if (body) {
            // A served ball floats without gravity until this touch. The push below scales with
            // the racket's speed, so a racket at rest adds none.
            body->setUseGravity(true);
            if (collision.contactCount() > 0)
                body->addForce(collision.getContact(0).normal * racket->velocity().length(), ForceMode::Impulse);
        }
    } else if (Q55_OpponentController* o = opponent.get(); o && o->isOpponent(other)) {
        // Has to come before onBallCollided: the match answers that event by setting side to
        // PLAYER, and OpponentHitBall would then return without striking.
        OpponentHitBall(collision.contactCount() > 0 ? collision.getContact(0).point : transform()->position());
    }
    onBallCollided.raise(collision);
    PlayBallSound();
}

void Q55_BallController::ResetForces() {
    if (Rigidbody* body = rb.get()) {
        body->setIsKinematic(true);
        body->setIsKinematic(false);
        body->setUseGravity(false);
    }
}

void Q55_BallController::SetPlayerServing() {
    ResetForces();
    transform()->setPosition(kPlayerServeBall);
    if (Q55_OpponentController* o = opponent.get()) o->transform()->setPosition(kPlayerServeOpponent);
    side = Q55::SIDE::PLAYER;
    if (Rigidbody* body = rb.get()) body->setIsKinematic(true);
    // Then it floats where it is until the racket strikes it.
    later(kServeHold, [this] {
        if (Rigidbody* body = rb.get()) body->setIsKinematic(false);
    });
}

void Q55_BallController::SetOpponentServing() {
    ResetForces();
    if (Q55_OpponentController* o = opponent.get()) o->transform()->setPosition(kOpponentServeOpponent);
    transform()->setPosition(kOpponentServeBall);
    side = Q55::SIDE::OPPONENT;
    later(kOpponentServeDelay, [this] {
        if (Q55_OpponentController* o = opponent.get()) o->transform()->setPosition(kOpponentServeBall);
        OpponentHitBall(transform()->position());
        if (Rigidbody* body = rb.get()) body->setUseGravity(true);
    });
}

void Q55_BallController::OpponentHitBall(Vec3 opponentPos) {
    if (side != Q55::SIDE::OPPONENT) return;
    Rigidbody* body = rb.get();
    // Kinematic and back drops the incoming speed, so the return comes from the random push alone:
    // x within 1.75 either way, y between 4.5 and 7, z between -5.7 and -8.05, toward the player.
    if (body) body->setIsKinematic(true);
    transform()->setPosition(opponentPos);
    if (body) body->setIsKinematic(false);
    const float x = Random::range(-0.5f, 0.5f);
    const float y = Random::range(1.5f, 2.0f);
    const float z = Random::range(-1.9f, -2.3f);
    const float strength = Random::range(3.0f, 3.5f);
    if (body) body->addForce(Vec3{x, y, z} * strength, ForceMode::VelocityChange);
}

void Q55_BallController::PlayBallSound() {
    if (soundPlayed) return;
    soundPlayed = true;
    if (Q55_MainController* main = mainController.get()) main->playFxBySoundState(Q55::eQ55FxSoundStates::BALL_HIT, 0.4f);
    later(kSoundGuard, [this] { soundPlayed = false; });
}
