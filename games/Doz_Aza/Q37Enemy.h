#pragma once
// Base of Q37's enemies, the missiles and the rockets.
#include "core/framework/BaseGameObject.h"
#include "engine/render/SpriteRenderer.h"

class Q37_MainController;
class Q37_Player;

class Q37Enemy : public BaseGameObject {
public:
    engine::Ref<Q37_Player> player;
    engine::Ref<Q37_MainController> mc;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Destroyed by the flares' particles: explodes without touching the plane.
    virtual void flaresHit() = 0;

protected:
    // The plane of a collision's other side, if it is the plane; without a plane reference
    // the scene's object named "Player" gives it.
    Q37_Player* planeOf(engine::GameObject* other);
};
