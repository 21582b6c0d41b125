/*
 * Sets the item moving once and leaves its end to trigger events. The ship's collider hands it to
 * takeItem, while leaving the exit boundary starts a fade that destroys it; once taken is set,
 * both handlers ignore it.
 */
#include "games/Darozov_Irave/Q33_SpecialItem.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/Darozov_Irave/Q33_PlayerController.h"

using namespace engine;

namespace Q33_Scripts {

void Q33_SpecialItem::start() {
    // The default speed of -0.8 points against the item's own up axis, so an unrotated item falls.
    if (Rigidbody* body = _rigidBody.get()) body->setVelocity(transform()->up() * _speed);
}

void Q33_SpecialItem::onTriggerEnter(Collider* other) {
    if (!other || taken) return;
    if (auto* ship = other->gameObject()->getComponent<Q33_PlayerController>()) ship->takeItem(*this);
}

void Q33_SpecialItem::touchedShip() {
    taken = true;
    if (!gameObject()->destroyRequested()) GameObject::destroy(gameObject());
}

void Q33_SpecialItem::onTriggerExit(Collider* other) {
    Q33_GameManager* gm = _gameManager.get();
    // leaving_ lets the fade start once.
    if (!other || !gm || taken || leaving_ || other != gm->_exitBoundary.get()) return;
    leaving_ = true;
    SpriteRenderer* sr = _spriteRenderer.get();
    if (!sr) {
        GameObject::destroy(gameObject());
        return;
    }
    fade_ = tweenFade(sr, 0, 1).bindTo(this).onComplete([this] { GameObject::destroy(gameObject()); });
}

} // namespace Q33_Scripts
