/*
 * Finds the plane by name only while the reference is empty, keeps it, and then compares objects
 * by identity.
 */
#include "games/Doz_Aza/Q37Enemy.h"

#include "engine/core/GameObject.h"
#include "games/Doz_Aza/Q37_Player.h"

using namespace engine;

Q37_Player* Q37Enemy::planeOf(GameObject* other) {
    if (!player) {
        if (GameObject* go = GameObject::find(Q37_Player::kObjectName)) player = go->getComponent<Q37_Player>();
    }
    Q37_Player* p = player.get();
    return p && other && other == p->gameObject() ? p : nullptr;
}
