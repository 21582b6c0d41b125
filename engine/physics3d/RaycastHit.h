#pragma once
// One hit of a ray or sweep query.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vec3 point;          // where the ray (or the swept shape) touches the collider
    Vec3 normal;         // the collider's surface normal there
    float distance = 0;  // along the query's direction from its origin
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;    // the collider's attached body, or nullptr
    GameObject* gameObject() const;  // the collider's object
    Transform* transform() const;    // the collider's transform
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

} // namespace engine
