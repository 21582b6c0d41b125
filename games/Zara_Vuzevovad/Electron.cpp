/*
 * Handles proton hits on an electron and the electron's removal from play. A hit pops the proton,
 * gives feedback and raises ElectronHit, but does not itself remove the electron; that takes a
 * call to Pop. awake saves the sprite scale that each punch restarts from.
 */
#include "games/Zara_Vuzevovad/Electron.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "games/Zara_Vuzevovad/Proton.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;

namespace {
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.25f;
} // namespace

void Electron::awake() {
    if (GameObject* sprite = _sprite.get()) _scale = sprite->transform()->localScale();
}

void Electron::onCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    Proton* proton = other ? other->getComponent<Proton>() : nullptr;
    if (!proton || proton->Popped) return;
    proton->Pop();
    if (GameObject* sprite = _sprite.get()) {
        _punchTween.kill();
        // Starts from the saved scale, so that a punch cut short by the next hit does not change
        // the sprite's size for good.
        sprite->transform()->setLocalScale(_scale);
        _punchTween = tweenPunchScale(sprite->transform(), {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1);
        _punchTween.bindTo(this);
    }
    if (ParticleSystem* p = _hitParticle.get()) p->play();
    ElectronHit.raise(this);
}

void Electron::Pop() {
    // A second call would replay the effect and schedule another destroy.
    if (_popped) return;
    _popped = true;
    // The object lives on until the effect ends, so the collider goes off now to prevent further
    // hits.
    if (auto* collider = gameObject()->getComponent<Collider2D>()) collider->setEnabled(false);
    if (GameObject* sprite = _sprite.get()) sprite->setActive(false);
    float wait = 0;
    if (ParticleSystem* p = _particle.get()) {
        p->play();
        wait = p->duration;
    }
    GameObject::destroy(gameObject(), wait);
}

void Electron::Stop() {
    if (auto* body = gameObject()->getComponent<Rigidbody2D>()) {
        // A kinematic body still moves by its velocity, so it has to be zeroed too.
        body->setVelocity({0, 0});
        body->setBodyType(RigidbodyType2D::Kinematic);
    }
}

void Electron::onDestroy() { _punchTween.kill(); }

} // namespace Quorvel_ZaraVuzevovad
