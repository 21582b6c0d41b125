/*
 * Flies the plane and runs its power-ups and damage. fixedUpdate() turns the joystick into force,
 * limits the speed and derives heading, banking and camera position from the resulting velocity.
 * update() counts down the power-ups, whose flags are raised from outside, and reports the end of
 * play once the explosion has finished. Enemies call decreaseLife(), which moves the plane from
 * whole to burning to exploded. Both steps wait for the controller's countDownCompleted.
 */
#include "games/Doz_Aza/Q37_Player.h"
#include "games/common/AppSound.h"

#include <algorithm>
#include <cmath>

#include "core/QManagers.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Missile.h"
#include "games/Doz_Aza/Q37_Rocket.h"

using namespace engine;
using Q37::eQ37FxSoundStates;

namespace {

// Accepts null, so callers can pass a reference's get() unchecked.
void showTrail(TrailRenderer* t, bool on) {
    if (t) t->emitting = on;
}

} // namespace

void Q37_Player::awake() {
    cacheObject();
    if (!rb) rb = getComponent<Rigidbody2D>();
}

void Q37_Player::start() {
    // The engine loop starts after 3 s; nothing happens if the plane is gone by then.
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) {
        tasks->TimedMethod(kEngineStartDelay, [this] { playEngine(boostInactiveSound); }, this);
    }
    if (Transform* model = planeModel.get()) {
        // Built once, looping without end and not discarded, so that planeOnFire() can resume and
        // pause it as often as needed.
        onFireShakeTween = tweenShakePosition(model, 0.1f, 0.1f, 10, 90, false, true).setLoops(-1).setAutoKill(false);
        onFireShakeTween.pause();
    }
    setPlaneColor(0);
    if (GameObject* s = shield.get()) s->setActive(false);
    showTrail(boostTrail.get(), false);
    showTrail(trailLeft.get(), false);
    showTrail(trailRight.get(), false);
    if (ParticleSystem* e = particleExplosion.get()) e->stop(true);
    if (ParticleSystem* f = particleOnFire.get()) f->stop(true);
    // Gives the plane a first direction: clampSpeed() leaves a motionless body at zero, so the
    // minimum speed would not set it going.
    if (Rigidbody2D* body = rb.get()) body->addForce({0, 1});
}

// Can be called every frame: the clip is replaced only when it differs, and a clip already playing
// is not restarted. With the app's sound off the clip is still set, but stays silent.
void Q37_Player::playEngine(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* s = planeAudioSource.get();
    if (!s || !clip) return;
    if (s->clip() != clip) s->setClip(clip);
    if (games::appSoundOn() && !s->isPlaying()) s->play();
}

// --- Flight (physics step) ----------------------------------------------------------------

float Q37_Player::headingOf(Vec2 v) {
    // x comes first, so 0 is up and angles grow clockwise: (1, 0) gives 90, and (-1, 0) gives -90,
    // which becomes 270.
    float h = std::atan2(v.x, v.y) * kRad2Deg;
    if (h < 0) h += 360;
    return h;
}

// Changes the length and keeps the direction: (3, 4) has length 5, and with a top of 2.5 becomes
// (1.5, 2). A vector of almost no length has no direction to keep and would divide by about zero,
// so it becomes zero.
Vec2 Q37_Player::clampSpeed(Vec2 v, float low, float top) {
    const float len = v.length();
    if (len < 0.00001f) return {0, 0};
    // std::clamp needs its lower limit not to exceed the upper one; if top is below low, low wins.
    return v * (std::clamp(len, low, std::max(low, top)) / len);
}

// Moves the model's yaw one degree per call, with 360 as level flight, so that no wrap at 0 lies
// inside the range 310 to 410. For example, yaw 0 becomes 360, and a heading going from 10 to 12
// makes it 359 with trailSide 1.
float Q37_Player::bankStep(float yaw, float previousHeading, float heading, int& trailSide) {
    if (yaw < 300) yaw += 360;
    if (heading > previousHeading + 1) {
        trailSide = 1;
        yaw -= 1;
    } else if (heading < previousHeading - 1) {
        trailSide = -1;
        yaw += 1;
    } else {
        // A heading change of at most one degree counts as straight flight, and the yaw drifts
        // back until it lies between 358 and 368.
        trailSide = 0;
        if (yaw > 368) yaw -= 1;
        else if (yaw < 358) yaw += 1;
    }
    if (yaw < 300) yaw += 360;
    return std::clamp(yaw, 310.0f, 410.0f);
}

void Q37_Player::fixedUpdate() {
    Q37_MainController* c = mc.get();
    if (!c || !c->countDownCompleted) return;
    fly();
    flaresStep();
}

void Q37_Player::fly() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    const Joystick* stick = joystick.get();
    horizontalMove = (stick ? stick->horizontal() : 0) * horizontalSpeed;
    verticalMove = (stick ? stick->vertical() : 0) * verticalSpeed;
    // Chosen afresh in each step, before the speed is limited: the boost comes first, then the
    // idle limit when the stick is centred.
    if (speedBoost) topSpeed = topSpeedBoosted;
    else topSpeed = (horizontalMove == 0 && verticalMove == 0) ? topSpeedIdle : topSpeedNormal;
    body->addForce({moveSpeed * horizontalMove, moveSpeed * verticalMove});
    const Vec2 v = clampSpeed(body->velocity(), minSpeed, topSpeed);
    body->setVelocity(v);
    const float heading = headingOf(v);
    bank(heading);
    // The heading runs clockwise and the body's rotation anticlockwise, hence the minus. At zero
    // speed the heading would read 0, so the rotation is left alone rather than snapped upwards.
    if (v.sqrLength() > 0) body->setRotation(-heading);
    if (Camera* camera = cam.get()) {
        Transform* ct = camera->transform();
        const Vec2 p = body->position();
        // The camera follows in x and y only and keeps its own depth.
        ct->setPosition({p.x, p.y, ct->position().z});
    }
}

void Q37_Player::bank(float heading) {
    int side = 0;
    bankYaw = bankStep(bankYaw, previousRBAngle, heading, side);
    showTrail(trailRight.get(), side > 0);
    showTrail(trailLeft.get(), side < 0);
    if (Transform* model = planeObject.get()) model->setLocalEulerAngles({0, bankYaw, 0});
    // Stored after bankStep(), which needs the heading of the step before.
    previousRBAngle = heading;
}

void Q37_Player::flaresStep() {
    GameObject* flares = flr_spawned.get();
    if (!flares) return;
    // The flares' particles destroy the missiles and rockets they touch.
    const Vec3 at = flares->transform()->position();
    for (Collider2D* hit : Physics2D::overlapCircleAll({at.x, at.y}, kFlaresRadius)) {
        GameObject* go = hit->gameObject();
        // A collider may sit on a child object, so the body's owner is where the enemy component
        // is looked for.
        if (Rigidbody2D* owner = hit->attachedRigidbody()) go = owner->gameObject();
        if (auto* missile = go->getComponent<Q37_Missile>()) missile->flaresHit();
        else if (auto* rocket = go->getComponent<Q37_Rocket>()) rocket->flaresHit();
    }
}

// --- Each frame ---------------------------------------------------------------------------

void Q37_Player::update() {
    Q37_MainController* c = mc.get();
    if (!c || !c->countDownCompleted) return;
    const float dt = Time::deltaTime;

    if (shieldActive) {
        // A damaged plane spends the shield on a repair: it returns to two lives, the fire goes
        // out and no shield time runs.
        if (numberOfLives == 1) {
            shieldActive = false;
            numberOfLives = 2;
            planeOnFire(false);
        } else {
            if (GameObject* s = shield.get()) s->setActive(true);
            shieldCountDown -= dt;
            if (shieldCountDown <= 0) {
                shieldActive = false;
                // Refilled here so that the next shield starts with its full time.
                shieldCountDown = shieldCountDownReset;
                if (GameObject* s = shield.get()) s->setActive(false);
            }
        }
    }

    if (speedBoost) {
        playEngine(boostActiveSound);
        showTrail(boostTrail.get(), true);
        topSpeed = topSpeedBoosted;
        speedBoostCountDown -= dt;
        if (speedBoostCountDown <= 0) {
            showTrail(boostTrail.get(), false);
            speedBoost = false;
            topSpeed = topSpeedNormal;
            speedBoostCountDown = speedBoostCountDownReset;
        }
    } else {
        if (AudioSource* s = planeAudioSource.get(); s && s->clip() != boostInactiveSound) playEngine(boostInactiveSound);
        speedBoostCountDown = speedBoostCountDownReset;
    }

    if (flaresActive) {
        // Lets one activation make a single flares object; later frames only move it along with
        // the plane.
        if (!flaresDeployed) {
            flaresDeployed = true;
            if (flr) {
                GameObject* f = flr(c->cloneParent.get());
                if (f) {
                    f->transform()->setPosition(transform()->position());
                    f->transform()->setRotation(transform()->rotation());
                    flr_spawned = f;
                }
            }
            c->playFxBySoundState(eQ37FxSoundStates::FLARES_ACTIVATED);
        }
        if (GameObject* f = flr_spawned.get()) f->transform()->setPosition(transform()->position());
        flaresCountDown -= dt;
        if (flaresCountDown <= 0) {
            if (GameObject* f = flr_spawned.get()) GameObject::destroy(f);
            // An empty reference makes flaresStep() stop searching for enemies.
            flr_spawned.reset();
            flaresActive = false;
            flaresDeployed = false;
            flaresCountDown = flaresCountDownReset;
        }
    }

    // Waits for the explosion to play out; without an effect the play ends at once.
    // gameOverTriggered keeps this from repeating every frame.
    if (exploded && !gameOverTriggered) {
        ParticleSystem* e = particleExplosion.get();
        if (!e || e->isStopped()) {
            gameOverTriggered = true;
            c->handleGameOver();
        }
    }
}

// --- Damage -------------------------------------------------------------------------------

void Q37_Player::decreaseLife() {
    // Under the shield a hit costs nothing and is not counted either, so the clean flight goes on.
    if (shieldActive) return;
    numberOfLives -= 1;
    if (Q37_MainController* c = mc.get()) {
        c->numberOfHitsTotal += 1;
        // The longest flight has to be taken before the current one is cleared: with 12 s as the
        // best and 20 s flown, 20 is kept.
        c->totalCleanFly = std::max(c->totalCleanFly, c->currentCleanFly);
        c->currentCleanFly = 0;
    }
    // From two lives, the first hit leaves 1 and sets the plane on fire, and the second reaches 0
    // and explodes it.
    if (numberOfLives == 0) {
        if (ParticleSystem* e = particleExplosion.get()) e->play();
        exploded = true;
        if (ParticleSystem* f = particleOnFire.get()) {
            Transform* t = f->transform();
            t->setLocalScale(t->localScale() * 2);
        }
    } else {
        planeOnFire(true);
    }
}

void Q37_Player::planeOnFire(bool active) {
    ParticleSystem* f = particleOnFire.get();
    if (active) {
        if (f && !f->isPlaying()) f->play();
        if (onFireShakeTween) onFireShakeTween.play();
    } else {
        if (f) f->stop();
        if (onFireShakeTween) onFireShakeTween.pause();
        // The shake can be paused off centre, so the model is put back in its place.
        if (Transform* model = planeModel.get()) model->setLocalPosition({0, 0, 0});
    }
}

void Q37_Player::setPlaneColor(int index) {
    Q37_MainController* c = mc.get();
    SpriteRenderer* sr = planeSpriteRenderer.get();
    if (!c || !sr) return;
    if (index < 0 || index >= static_cast<int>(c->planeColors.size())) return;
    sr->color = c->planeColors[static_cast<size_t>(index)];
    // Changes only together with the visible colour, because missiles compare their own colour
    // with this index.
    c->currentPlaneColorIndex = index;
}
