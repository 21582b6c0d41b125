/*
 * Steers the vehicle between three lane points, holds it at the road's height with the camera
 * trailing after, and animates turns and crashes on the child model, leaving the object's own
 * transform to update() and rotatePlayer(). start() must run before the first crash, since it
 * builds the paused sequences that playerCollided() restarts. While isSpinning is set, lane
 * changes, heading changes and further crash animations are refused, and the end of a sequence
 * clears it.
 */
#include "games/VED_ad_Arareve/Q8_Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"
#include "games/VED_ad_Arareve/Q8_Math.h"
#include "games/common/AppSound.h"

using namespace engine;
using Q8::eQ8FxSoundStates;

namespace {

// fmod keeps the sign of its input, so -10 stays -10 and becomes 350, while 370 becomes 10.
Vec3 positiveAngles(Vec3 e) {
    auto wrap = [](float d) { d = std::fmod(d, 360.0f); return d < 0 ? d + 360.0f : d; };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

} // namespace

void Q8_Player::start() {
    buildCrashSequences();
    updateLaneCoordinates();
    stopAllTweens();
    transform()->setPosition(lanes[1]);
    if (Camera* c = cam.get()) camDefaultRotation = positiveAngles(c->transform()->localEulerAngles());
}

void Q8_Player::buildCrashSequences() {
    Transform* model = atvModel.get();
    if (!model) return;
    auto stopDust = [this] { stopWheelDust(); };
    auto seq = [this] {
        Tween s = Tweens::sequence(this);
        // Kept after it finishes, so that the next crash can restart the same sequence.
        s.setAutoKill(false);
        return s;
    };
    // These turns add to the present angle, so a sequence has to sum to a full turn or to zero: 45
    // - 90 + 45 = 0.
    auto add = [model](Vec3 by, float d) { return tweenLocalRotate(model, by, d, RotateMode::LocalAxisAdd).setEase(Ease::Linear); };
    // 0: a spin about the vertical axis.
    crashSequences[0] = seq().appendCallback(stopDust).append(add({0, 360, 0}, 1));
    // 1: a shake to either side.
    crashSequences[1] = seq().append(add({0, 45, 0}, 0.33f)).append(add({0, -90, 0}, 0.33f)).appendCallback(stopDust)
                            .append(add({0, 45, 0}, 0.33f));
    // 2: a nod.
    crashSequences[2] = seq().append(tweenPunchRotation(model, {-55, 0, 0}, 0.5f, 10, 1)).appendCallback(stopDust)
                            .append(tweenPunchRotation(model, {0, 0, 0}, 0.1f, 10, 1));
    // 3 and 4: up on two wheels.
    for (int i : {3, 4})
        crashSequences[static_cast<size_t>(i)] = seq().append(tweenLocalRotate(model, {0, 0, 55}, 0.6f)).append(add({0, 0, -65}, 0.33f))
                                                     .appendCallback(stopDust)
                                                     .append(tweenPunchRotation(model, {0, 0, 10}, 0.2f, 10, 1));
    // A shared ending puts the model upright and releases isSpinning; without it the buttons would
    // stay dead after a crash.
    for (Tween& s : crashSequences) {
        s.appendCallback([this, model] {
            startWheelDust();
            model->setLocalEulerAngles({0, 0, 0});
            isSpinning = false;
        });
        s.pause();
    }
}

// Finds the x of each lane at 8, 50 and 92 percent of the view's width, at the vehicle's own
// depth. Without a camera all three lanes fall on the vehicle's present x.
void Q8_Player::updateLaneCoordinates() {
    Camera* c = cam.get();
    const Vec3 at = transform()->position();
    for (size_t i = 0; i < 3; ++i) {
        Vec3 p = at;
        if (c) {
            const Vec3 vp = c->worldToViewportPoint(at);
            p = c->viewportToWorldPoint({kLaneViewportX[i], vp.y, vp.z});
        }
        lanes[i] = {p.x, at.y, kLaneZ};
    }
}

void Q8_Player::update() {
    if (!startingSequenceCompleted) return;
    const float dt = Time::deltaTime;
    Transform* t = transform();
    const size_t lane = static_cast<size_t>(std::clamp(desiredLane, 0, 2));
    Vec3 p = Q8::moveTowards(t->position(), lanes[lane], changeLaneSpeed * dt);
    // Both ends share x and z, so this mainly eases the height: a 0.02 s frame goes 0.4 of the
    // way, and from 0.05 s up it arrives at once.
    p = Q8::slerpVector(p, {p.x, roadYCoor, p.z}, dt * 20);
    t->setPosition(p);
    if (Camera* c = cam.get()) {
        Transform* ct = c->transform();
        Vec3 cp = ct->position();
        cp.y = lerpf(cp.y, roadYCoor + camYCoorOffset, std::clamp(dt * 5, 0.0f, 1.0f));
        ct->setPosition(cp);
    }
    const Q8_ForegroundManager* m = fm.get();
    wheelAnimatorSpeed = m ? m->moving_speed / 5 : 0;
    for (auto& w : wheelAnimators)
        if (Transform* tyre = w.get()) tyre->rotate({kTyreDegreesPerSpeed * wheelAnimatorSpeed * dt, 0, 0});
}

// Swings wheels and body out and then back to rest, 0.6 s in all. The right wheel rests at a yaw
// of 180, hence its 150 and 210 where the left has -30 and 30.
void Q8_Player::turnTween(Vec3 leftWheel, Vec3 rightWheel, Vec3 body) {
    Transform* fl = wheelFrontLeft.get();
    Transform* fr = wheelFrontRight.get();
    Transform* model = atvModel.get();
    auto back = [](Transform* x, Vec3 to) {
        if (x) tweenLocalRotate(x, to, kTurnSeconds);
    };
    if (fl) tweenLocalRotate(fl, leftWheel, kTurnSeconds).onComplete([fl, back] { back(fl, {0, 0, 0}); });
    if (fr) tweenLocalRotate(fr, rightWheel, kTurnSeconds).onComplete([fr, back] { back(fr, {0, 180, 0}); });
    if (model) tweenLocalRotate(model, body, kTurnSeconds).onComplete([model, back] { back(model, {0, 0, 0}); });
}

void Q8_Player::LeftButtonClicked() {
    if (isSpinning || desiredLane == 0) return;
    // The lane points are taken afresh from the present view before update() heads for the new
    // one.
    updateLaneCoordinates();
    turnTween({0, -30, 0}, {0, 150, 0}, {0, 0, 10});
    desiredLane = std::clamp(desiredLane - 1, 0, 2);
}

void Q8_Player::RightButtonClicked() {
    if (isSpinning || desiredLane == 2) return;
    updateLaneCoordinates();
    turnTween({0, 30, 0}, {0, 210, 0}, {0, 0, -10});
    desiredLane = std::clamp(desiredLane + 1, 0, 2);
}

void Q8_Player::setDirection(Vec3 direction) {
    newDirection = direction;
    rotatePlayer();
}

void Q8_Player::rotatePlayer() {
    // A direction shorter than 0.00001 gives no heading, so the old rotation stays.
    if (isSpinning || newDirection.x * newDirection.x + newDirection.y * newDirection.y + newDirection.z * newDirection.z < 1e-10f)
        return;
    transform()->setRotation(Quat::lookRotation(newDirection));
}

void Q8_Player::resetBody() {
    if (Rigidbody* b = rb.get()) {
        b->setIsKinematic(true);
        b->setIsKinematic(false);
    }
}

// Every hit plays the sound and resets the body, but one during a running crash returns early and
// is not counted.
void Q8_Player::playerCollided(int crashTweenIndex) {
    Q8_ForegroundManager* m = fm.get();
    if (m) m->playFxBySoundState(eQ8FxSoundStates::CRASH_SOUND, 1, 1);
    resetBody();
    if (isSpinning) return;
    isSpinning = true;
    const size_t i = static_cast<size_t>(std::clamp(crashTweenIndex, 0, 4));
    if (Transform* model = atvModel.get()) {
        Tweens::kill(model);  // a turn tween still running
        // The relative crash turns would otherwise keep the lean of a half-finished lane change.
        model->setLocalEulerAngles({0, 0, 0});
    }
    ++crashesPlayed;
    if (crashSequences[i].isActive()) crashSequences[i].restart();
    else isSpinning = false;  // no model to animate
    if (Camera* c = cam.get()) {
        Transform* ct = c->transform();
        tweenShakeRotation(ct, 0.1f, 1, 1, 1, true).onComplete([this, ct] { ct->setLocalEulerAngles(camDefaultRotation); }).bindTo(this);
    }
    if (m) ++m->numberOfEnemiesCollidedTotal;
}

void Q8_Player::onCollisionExit(const Collision&) { resetBody(); }

void Q8_Player::startWheelDust() {
    if (AudioSource* s = engineSoundSource.get()) {
        s->setEnabled(true);
        if (games::appSoundOn()) s->play();
    }
    for (auto& d : wheelDustParticleSystems)
        if (ParticleSystem* p = d.get()) p->play();
}

void Q8_Player::stopWheelDust() {
    if (AudioSource* s = engineSoundSource.get()) s->setEnabled(false);
    for (auto& d : wheelDustParticleSystems)
        if (ParticleSystem* p = d.get()) p->stop(true);
}

// Stops dust and engine sound and zeroes the wheel speed; running tweens are left alone.
void Q8_Player::stopAllTweens() {
    stopWheelDust();
    wheelAnimatorSpeed = 0;
}
