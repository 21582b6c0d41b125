/*
 * Drags the racket's body along the touch surface in fixedUpdate and derives its rotation from its
 * position in lateUpdate.
 */
#include "games/Table_Tennis/Q55_PlayerController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"

using namespace engine;

void Q55_PlayerController::fixedUpdate() {
    if (Input::touchCount() == 0) return;
    Camera* camera = cam.get();
    Rigidbody* body = rb.get();
    const Collider* surface = tableTouchCollider.get();
    if (!camera || !body || !surface) return;
    const Vec2 p = Input::getTouch(0).position;
    // All hits are searched, because the racket or ball may lie in front of the surface.
    for (const RaycastHit& hit : Physics::raycastAll(camera->screenPointToRay({p.x, p.y, 0}), kRayLength))
        if (hit.collider.get() == surface) body->movePosition(hit.point + Vec3{0, racketOffsetY, 0});
}

void Q55_PlayerController::lateUpdate() {
    const Vec3 p = transform()->position();
    const Vec3 look = kFacePoint - p;
    // A zero vector has no direction to look in.
    if (look.length() <= 0) return;
    const Vec3 e = Quat::lookRotation(look).eulerAngles();
    // x 1 gives 45 degrees, x 0 gives 90, x -1 gives 135.
    transform()->setEulerAngles({e.x, e.y, std::atan2(1.0f, p.x) * kRad2Deg});
}
