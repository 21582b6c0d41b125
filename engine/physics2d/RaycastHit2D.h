#pragma once
// One hit of a 2D query: the collider, where and how far. Empty (false) when nothing was hit.
#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;         // where the ray or the cast shape touched the collider
    Vec2 normal;        // surface normal there (minus the direction for a start inside)
    Vec2 centroid;      // cast shapes: the shape's centre at the hit; rays: the point
    float distance = 0; // along the query's direction (world units)
    float fraction = 0; // distance / the query's length

    explicit operator bool() const { return static_cast<bool>(collider); }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

} // namespace engine
