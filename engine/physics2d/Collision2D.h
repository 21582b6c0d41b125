#pragma once
// What a collision callback is told: the other collider and its body, this side's collider
// and body, and the contact points with their normals. The normals point from the other
// collider towards this one (up, for a box landing on a floor). Pointers are valid during the
// callback; keep a Ref<> of what you need later.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;               // world position of the contact
    Vec2 normal;              // unit, from the other collider towards this one
    float separation = 0;     // negative while the shapes overlap
    float normalImpulse = 0;  // what the solver applied along the normal in the last step
};

struct Collision2D {
    // The other collider, its object and its body (none when it has no Rigidbody2D).
    Collider2D* collider() const { return other_; }
    Rigidbody2D* rigidbody() const;
    GameObject* gameObject() const;
    // The other body's transform, or the other collider's when it has no body.
    Transform* transform() const;
    // This side's collider and body.
    Collider2D* otherCollider() const { return self_; }
    Rigidbody2D* otherRigidbody() const;

    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint2D& getContact(int i) const { return contacts_.at(static_cast<size_t>(i)); }
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    // Velocity of the other body relative to this one when the contact was found.
    Vec2 relativeVelocity() const { return relativeVelocity_; }

    // Filled by the physics world.
    Collider2D* other_ = nullptr;
    Collider2D* self_ = nullptr;
    std::vector<ContactPoint2D> contacts_;
    Vec2 relativeVelocity_;
};

} // namespace engine
