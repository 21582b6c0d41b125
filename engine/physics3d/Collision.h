#pragma once
// What a collision callback hands over: the other collider, its object and body, and the
// contact points seen from the receiving side (normals point from the other collider towards
// the receiver). The exit callback carries no contact points.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vec3 point;             // world position of the contact
    Vec3 normal;            // unit, from the other collider towards this one
    float separation = 0;   // negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<Rigidbody> rigidbody;    // the body the other collider is attached to (empty without one)
    Ref<GameObject> gameObject;  // the other collider's object
    Vec3 relativeVelocity;       // the other side's velocity minus this side's, at the start of the step
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& getContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
    Transform* transform() const {
        GameObject* g = gameObject.get();
        return g ? g->transform() : nullptr;
    }
};

} // namespace engine
