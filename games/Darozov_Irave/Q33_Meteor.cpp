/*
 * Runs one meteor from its first frame to its removal. Start copies the level's speed and fade
 * time and sets the body moving; trigger contacts then drive the rest: zones change its opacity,
 * the ship ends it through hitShip, and the exit boundary ends it through passed. Both endings
 * share hit_, so a meteor is either hit or passed, and both take it out of the manager's wave.
 */
#include "games/Darozov_Irave/Q33_Meteor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/Darozov_Irave/Q33_PlayerController.h"

using namespace engine;
using Q33::eQ33FxSoundStates;

namespace Q33_Scripts {

void Q33_Meteor::awake() {
    if (!_rigidBody) _rigidBody = gameObject()->getComponent<Rigidbody>();
    if (!_spriteRenderer) _spriteRenderer = gameObject()->getComponentInChildren<SpriteRenderer>();
}

// The speed is negative for a fall: -3 with no rotation gives (0, -3, 0).
Vec3 Q33_Meteor::fallVelocity() const { return transform()->up() * _speed; }

void Q33_Meteor::start() {
    if (Q33_GameManager* gm = _gameManager.get()) {
        const Q33_Level& r = gm->currentLevel();
        _speed = r.MeteorSpeed;
        _invisibilityTime = r.MeteorInvisibilityTime;
    }
    if (Rigidbody* body = _rigidBody.get()) body->setVelocity(fallVelocity());
}

void Q33_Meteor::update() {
    // A negative destroyIn_ means no removal is pending. After a hit it starts at 0.1: with frames
    // of 0.04 s it goes 0.06, 0.02, -0.02, and the third frame destroys the object.
    if (destroyIn_ >= 0) {
        destroyIn_ -= Time::deltaTime;
        if (destroyIn_ < 0) GameObject::destroy(gameObject());
        return;
    }
    if (!_isFrozen) return;
    _freezingTime -= Time::deltaTime;
    if (_freezingTime <= 0) Freezing(false);
}

float Q33_Meteor::alpha() const {
    const SpriteRenderer* sr = _spriteRenderer.get();
    return sr ? sr->color.a : 0;
}

void Q33_Meteor::fadeTo(float alpha, float seconds) {
    SpriteRenderer* sr = _spriteRenderer.get();
    if (!sr) return;
    // The running fade is killed first, or two tweens would write the same alpha.
    fade_.kill();
    fade_ = tweenFade(sr, alpha, seconds).bindTo(this);
}

void Q33_Meteor::Invisibility(bool isInvisible) { fadeTo(isInvisible ? 0.0f : 1.0f, _invisibilityTime); }

void Q33_Meteor::Freezing(bool isFrozen) {
    Rigidbody* body = _rigidBody.get();
    if (isFrozen) {
        if (Q33_GameManager* gm = _gameManager.get()) gm->makeEffect(gm->iceParticlesTemplate, transform()->position());
        if (GameObject* fx = _frozenEffect.get()) fx->setActive(true);
        if (body) body->setVelocity({});
        fadeTo(1, _invisibilityTime);
        _isFrozen = true;
    } else {
        if (GameObject* fx = _frozenEffect.get()) fx->setActive(false);
        if (body) body->setVelocity(fallVelocity());
        _isFrozen = false;
        // The timer is refilled here so that the next freeze lasts its full time.
        _freezingTime = kFreezeSeconds;
    }
}

void Q33_Meteor::onTriggerEnter(Collider* other) {
    Q33_GameManager* gm = _gameManager.get();
    if (!other || !gm || hit_) return;
    GameObject* go = other->gameObject();
    if (auto* ship = go->getComponent<Q33_PlayerController>()) {
        // The ship runs this meteor's handling first, then its own.
        ship->hitByMeteor(*this);
        return;
    }
    if (other == gm->_vortexZone.get()) Invisibility(true);
    else if (other == gm->_transition.get()) Invisibility(false);
}

void Q33_Meteor::hitShip() {
    if (hit_) return;
    hit_ = true;
    Q33_GameManager* gm = _gameManager.get();
    if (!gm) return;
    // The meteor leaves the wave at once, although its object lives 0.1 s longer, because the ship
    // asks right afterwards whether the last meteor is gone.
    gm->forgetMeteor(this);
    destroyIn_ = kDestroyAfterHit;
    if (_explosion) {
        const Vec3 p = transform()->position();
        if (GameObject* e = _explosion(gm->_container.get())) {
            e->transform()->setPosition({p.x, p.y, 0});
            e->transform()->setRotation(transform()->rotation());
        }
    }
    gm->PlayFxBySoundState(eQ33FxSoundStates::METEOR_EXPLOSION);
}

void Q33_Meteor::onTriggerExit(Collider* other) {
    Q33_GameManager* gm = _gameManager.get();
    if (!other || !gm || hit_ || leaving || other != gm->_exitBoundary.get()) return;
    leaving = true;
    SpriteRenderer* sr = _spriteRenderer.get();
    if (!sr) {
        passed();
        return;
    }
    fade_.kill();
    fade_ = tweenFade(sr, 0, kExitFadeSeconds).bindTo(this).onComplete([this] { passed(); });
}

void Q33_Meteor::passed() {
    Q33_GameManager* gm = _gameManager.get();
    // A ship contact during the exit fade sets hit_, and the meteor then does not count as passed.
    if (!gm || hit_) return;
    hit_ = true;
    gm->numberOfPassedMeteorsTotal += 1;
    gm->forgetMeteor(this);
    GameObject::destroy(gameObject());
    gm->PlayFxBySoundState(eQ33FxSoundStates::SCORE_UP, 0.2f);
    if (gm->IsLastMeteorDestroyed()) gm->NextWave();
}

} // namespace Q33_Scripts
