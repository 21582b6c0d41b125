/*
 * Steers the cube by the device's tilt and handles its melting, contacts and death. After awake
 * the body is held still, and update and the contact handlers do nothing until Initialize sets
 * _started. Time, blades and snow all change the melt through setMeltAmount, which also picks the
 * sprite, while update alone turns a full melt into death. Contacts arrive between frames and rely
 * on the velocity that lateUpdate stored.
 */
#include "games/Dudoder_Ader/IceCube.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/input/Gyroscope.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "games/Dudoder_Ader/Collectible.h"
#include "games/Dudoder_Ader/Platform.h"

namespace Quorvel_DudoderAder {

using namespace engine;

namespace {

// These helpers skip empty references, so an effect or sound left unset is simply not played.
void play(const Ref<ParticleSystem>& p) {
    if (ParticleSystem* s = p.get()) s->play();
}

void stop(const Ref<ParticleSystem>& p) {
    if (ParticleSystem* s = p.get()) s->stop();
}

void oneShot(const Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip) {
    if (AudioSource* s = source.get(); s && clip) s->playOneShot(clip);
}

} // namespace

void IceCube::awake() {
    _started = false;
    _dead = false;
    _rb = getComponent<Rigidbody2D>();
    _collider.clear();
    for (Collider2D* c : gameObject()->getComponentsInChildren<Collider2D>(true)) _collider.emplace_back(c);
    _cubeRenderers.clear();
    for (SpriteRenderer* r : gameObject()->getComponentsInChildren<SpriteRenderer>(true)) _cubeRenderers.emplace_back(r);
    _cubeAnimators.clear();
    for (Animator* a : gameObject()->getComponentsInChildren<Animator>(true)) _cubeAnimators.emplace_back(a);
    // Taken before the cube first moves, in the parent's space; Initialize brings it back here.
    _initPos = transform()->localPosition();
    _groundMask = LayerMask::getMask(Platform::kGroundLayer);
    if (Rigidbody2D* rb = _rb.get()) rb->setBodyType(RigidbodyType2D::Kinematic);
    setMeltAmount(0);
    _prevVelocity = {};
    Gyroscope::setEnabled(true);
}

void IceCube::onDestroy() { Gyroscope::setEnabled(false); }

float IceCube::VerticalVelocity() const {
    const Rigidbody2D* rb = _rb.get();
    return rb ? rb->velocity().y : 0.0f;
}

float IceCube::VerticalPosition() const {
    const Rigidbody2D* rb = _rb.get();
    return rb ? rb->position().y : 0.0f;
}

// The clamp lets callers add and subtract freely: 0.9 plus a blade's 0.25 becomes 1, and 0.1 less
// snow's 0.15 becomes 0. Reaching 1 does not kill here; the next update sees it.
void IceCube::setMeltAmount(float amount) {
    _meltAmount = std::clamp(amount, 0.0f, 1.0f);
    UpdateSprites();
}

void IceCube::UpdateSprites() {
    if (_meltSprites.empty()) return;
    const int n = static_cast<int>(_meltSprites.size());
    // Capping the melt at 0.99 keeps a full melt on the last sprite: with 8 sprites, 0.5 gives
    // index 4 and 1 gives floor(7.92) = 7.
    const int i = std::min(n - 1, static_cast<int>(std::floor(std::clamp(_meltAmount, 0.0f, 0.99f) * static_cast<float>(n))));
    for (const Ref<SpriteRenderer>& r : _cubeRenderers)
        if (SpriteRenderer* s = r.get()) s->sprite = _meltSprites[static_cast<size_t>(i)];
    if (ParticleSystem* melt = _meltParticle.get()) {
        Vec3 p = melt->transform()->localPosition();
        // The emitter sinks with the shrinking cube: at index 4 it sits at 0.35 - 0.14 = 0.21. It
        // bursts only on a step to a later sprite, not when snow takes the cube back.
        p.y = 0.35f - 0.035f * static_cast<float>(i);
        melt->transform()->setLocalPosition(p);
        if (i > _currentSpriteIndex) melt->play();
    }
    _currentSpriteIndex = i;
}

void IceCube::Initialize() {
    _dead = false;
    setMeltAmount(0);
    for (const Ref<Collider2D>& c : _collider)
        if (Collider2D* col = c.get()) col->setEnabled(true);
    transform()->setLocalPosition(_initPos);
    // The gravity belongs to this scene's world: other scenes keep theirs.
    if (PhysicsScene2D* world = Physics2D::physicsScene(gameObject()->scene())) world->setGravity({0, -_gravity});
    _currentSpriteIndex = 0;
    if (Rigidbody2D* rb = _rb.get()) {
        // The body takes the transform's new world position before it turns dynamic, so both agree
        // when the fall begins.
        rb->setPosition({transform()->position().x, transform()->position().y});
        rb->setBodyType(RigidbodyType2D::Dynamic);
    }
    play(_dripParticle);
    _started = true;
}

// With a velocity of 2, a steer of 0.05 or 1 leaves 2, a steer of 3 gives 3, and a steer of -1
// turns the cube round at once to -1.
float IceCube::SteeredVelocity(float sideSpeed, float velocityX) {
    if (std::fabs(sideSpeed) <= 0.1f) return velocityX;
    const bool sameSign = (sideSpeed >= 0) == (velocityX >= 0);
    if (!sameSign) return sideSpeed;
    return std::fabs(sideSpeed) > std::fabs(velocityX) ? sideSpeed : velocityX;
}

void IceCube::update() {
    if (!_started) return;
    if (_dead) {
        stop(_frostTrailParticle);
        return;
    }
    // Tested before this frame's melt is added, so the fully melted look is set one update before
    // death. At the default rate of 0.1 an untouched cube lasts about 10 seconds.
    if (_meltAmount >= 1) {
        Die();
        return;
    }
    const float dt = Time::deltaTime;
    setMeltAmount(_meltAmount + _meltRate * dt);

    Rigidbody2D* rb = _rb.get();
    if (!rb) return;
    // The cube never sleeps: resting on a platform it must still meet the deadly edge and the
    // obstacles that move into it.
    rb->wakeUp();
    const Vec2 at = rb->position();
    // The box's middle travels from 0.7 to 1.05 units below the body, and the mask limits the hits
    // to the platforms' layer.
    _grounded = static_cast<bool>(Physics2D::boxCast({at.x, at.y - kGroundBoxBelow}, kGroundBox, 0, {0, -1}, kGroundCast, _groundMask));

    _hInput = std::clamp(Gyroscope::gravity().x * _speed, -_maxSpeed, _maxSpeed);
    // The bonus is applied after the clamp, so it can exceed _maxSpeed: an input of 3.5 gives 3.5
    // on the ground, 4.55 with a 1.3 bonus, and 0.7 in the air without one.
    _sideSpeed = (_grounded ? 1.0f : kAirSteering) * _bonusMultiplier * _hInput;
    if (std::fabs(_sideSpeed) > 0.1f) {
        Vec2 v = rb->velocity();
        v.x = SteeredVelocity(_sideSpeed, v.x);
        rb->setVelocity(v);
    }
    UpdateSliding(dt);
    Wrap();
}

void IceCube::UpdateSliding(float dt) {
    AudioSource* friction = _frictionAudioSource.get();
    if (_grounded) {
        if (ParticleSystem* trail = _frostTrailParticle.get(); trail && !trail->isPlaying()) trail->play();
        if (!friction) return;
        // The ratio is capped at 1 because a bonus can push the side speed past _maxSpeed; a zero
        // _maxSpeed gives silence instead of a division by zero.
        const float target = std::clamp(_maxSpeed > 0 ? std::fabs(_sideSpeed) / _maxSpeed : 0.0f, 0.0f, 1.0f);
        // On the ground the volume rises by 3 per second but drops to a lower target at once; in
        // the air it fades at the same rate.
        if (target > friction->volume()) friction->setVolume(friction->volume() + 3 * dt);
        else friction->setVolume(target);
    } else {
        stop(_frostTrailParticle);
        if (friction && friction->volume() > 0) friction->setVolume(friction->volume() - 3 * dt);
    }
}

void IceCube::Wrap() {
    const Vec3 local = transform()->localPosition();
    // Leaving at 5.42 puts the cube at -5.39, just inside the other edge, so the next frame does
    // not send it straight back.
    if (std::fabs(local.x) <= _screenSizeX + 0.01f) return;
    Rigidbody2D* rb = _rb.get();
    const Vec3 target{(local.x > 0 ? -1.0f : 1.0f) * (_screenSizeX - 0.01f), local.y, 0};
    // The edge is measured in the parent's units, but the body is placed in world units, so the
    // target is converted.
    Transform* parent = transform()->parent();
    const Vec3 world = parent ? parent->transformPoint(target) : target;
    if (!rb) {
        transform()->setLocalPosition(target);
        return;
    }
    // Moved while kinematic, then falling again at the same velocity.
    const Vec2 velocity = rb->velocity();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setPosition({world.x, world.y});
    transform()->setLocalPosition(target);
    rb->setBodyType(RigidbodyType2D::Dynamic);
    rb->setVelocity(velocity);
}

void IceCube::lateUpdate() {
    // Falling at 2 units per second gives pose 0.5, 4 or faster gives 0.99, and rising gives 0.
    // The state test below keeps a running bounce from being cut off.
    const float stretch = std::clamp(VerticalVelocity() * -0.25f, 0.0f, 0.99f);
    for (const Ref<Animator>& a : _cubeAnimators)
        if (Animator* animator = a.get(); animator && (animator->isInState(kIdleState) || animator->isInState(kStretchState)))
            animator->play(kStretchState, stretch);
    // Kept for onCollisionEnter2D: by the time a contact is reported, the landing has already
    // changed the body's own velocity.
    if (const Rigidbody2D* rb = _rb.get()) _prevVelocity = rb->velocity();
}

void IceCube::onTriggerEnter2D(Collider2D* other) {
    // A waiting (kinematic) cube touches nothing: it takes part once the round starts it.
    if (!other || !_started || _dead) return;
    GameObject* go = other->gameObject();
    if (go->compareTag(kDeadlyTag)) {
        Die();
        return;
    }
    // There is no return here, so a blade that also carries a Collectible would have both effects.
    if (go->compareTag(kBladeTag)) {
        oneShot(_fxAudioSource, _bladeFx);
        setMeltAmount(_meltAmount + kBladeMelt);
    }
    if (Collectible* pickUp = go->getComponent<Collectible>()) {
        if (pickUp->Type() == CollectibleType::Speed) {
            StartSpeedBonus();
        } else {
            setMeltAmount(_meltAmount - kSnowCooling);
            play(_frostBlastParticle);
        }
        oneShot(_fxAudioSource, _collectibleFx);
        GameObject::destroy(go);
    }
}

void IceCube::onCollisionEnter2D(const Collision2D& collision) {
    if (!_started || _dead || collision.contactCount() == 0) return;
    // Only the first contact counts, and it must lie at least 0.1 below the body's position, so
    // side and head bumps do not bounce.
    if (collision.getContact(0).point.y > VerticalPosition() - 0.1f) return;
    if (_prevVelocity.y > kHardLanding) return;
    for (const Ref<Animator>& a : _cubeAnimators)
        if (Animator* animator = a.get()) {
            animator->play(kBounceState);
            oneShot(_fxAudioSource, _fallFx);
        }
    play(_frostPoofParticle);
}

void IceCube::Die() {
    // Raised once: a second deadly touch in the same step changes nothing.
    if (_dead) return;
    _dead = true;
    stop(_dripParticle);
    if (AudioSource* friction = _frictionAudioSource.get()) friction->stop();
    // Without colliders the cube drops through the platforms and meets no further triggers.
    for (const Ref<Collider2D>& c : _collider)
        if (Collider2D* col = c.get()) col->setEnabled(false);
    // Replaces the fall speed with a small hop: at a gravity of 20 it rises about 3.2 * 3.2 / 40 =
    // 0.26 units.
    if (Rigidbody2D* rb = _rb.get()) rb->setVelocity(kDeathHop);
    // Raised last, so listeners find the cube already dead and in its hop.
    Death.raise();
}

void IceCube::StartSpeedBonus() {
    // A second bolt restarts the time and does not stack: with 5 seconds each, bolts at 0 s and 3
    // s end the bonus at 8 s, still at the single multiplier.
    if (_bonusRoutine) stopRoutine(_bonusRoutine);
    _bonusRoutine = startRoutine(SpeedBonusRoutine());
}

Routine IceCube::SpeedBonusRoutine() {
    _bonusMultiplier = _speedBonusMultiplier;
    auto wait = seconds(_speedBonusDuration);
    co_await wait;
    _bonusMultiplier = 1;
    // Cleared so that the next bolt does not try to stop a routine that has already ended.
    _bonusRoutine = 0;
}

} // namespace Quorvel_DudoderAder
