/*
 * Moves a proton through its rigidbody and ends it either with a pop or, at the finish collider,
 * without one.
 */
#include "games/Zara_Vuzevovad/Proton.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;

void Proton::Shoot(Vec2 moveVector) {
    if (auto* body = gameObject()->getComponent<Rigidbody2D>()) body->setVelocity(moveVector);
}

void Proton::Pop() {
    // The flag makes a repeated call harmless, so the effect and the destruction are started once.
    if (Popped) return;
    Popped = true;
    if (auto* body = gameObject()->getComponent<Rigidbody2D>()) {
        body->setVelocity({0, 0});
        body->setBodyType(RigidbodyType2D::Static);
    }
    if (auto* collider = gameObject()->getComponent<Collider2D>()) collider->setEnabled(false);
    // Only the body object is hidden, because the proton's own object has to stay until the
    // effect's duration has passed.
    if (GameObject* b = _body.get()) b->setActive(false);
    if (ParticleSystem* p = _popParticle.get()) {
        p->play();
        GameObject::destroy(gameObject(), p->duration);
    } else {
        GameObject::destroy(gameObject());
    }
}

void Proton::onCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (other && other->compareTag(kFinishTag)) GameObject::destroy(gameObject());
}

} // namespace Quorvel_ZaraVuzevovad
