#pragma once
// Shared bookkeeping of the 2D physics module (not for games): the worlds, the collision
// matrix, the live colliders by id, and conversions between our types and Box2D's.
#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Collider2D;
class PhysicsScene2D;

namespace physics2d {

struct State {
    std::vector<std::unique_ptr<PhysicsScene2D>> worlds;
    CollisionMatrix matrix;
    std::unordered_map<uint64_t, Collider2D*> live;  // every collider that exists, by id
    uint64_t deaths = 0;                             // colliders destroyed so far
    uint64_t nextId = 0;
    bool installed = false;
    State();
    ~State();
};
State& state();
// False once the module's state is gone (static destruction at exit).
bool stateAlive();

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// A stamp of a transform and its parents: changes whenever any of them changes.
inline uint64_t chainStamp(const Transform* t) {
    uint64_t h = 1469598103934665603ull;
    for (; t; t = t->parent()) {
        h = (h ^ t->version()) * 1099511628211ull;
        h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t))) * 1099511628211ull;
    }
    return h;
}

// A stamp of an object's chain of parents (which objects, not where they are).
inline uint64_t lineageStamp(const Transform* t) {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* p = t->parent(); p; p = p->parent())
        h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
    return h;
}

inline Vec2 position2(const Transform* t) { return t->position().xy(); }
// Rotation about z in radians (the x axis' direction in the plane).
inline float angleOf(const Transform* t) {
    Vec3 r = t->rotation() * Vec3{1, 0, 0};
    return std::atan2(r.y, r.x);
}
// Sets the world pose in the plane, keeping z and any rotation about x and y.
void setPose(Transform* t, Vec2 p, float radians);

// The body a collider on go moves with: the nearest enabled Rigidbody2D on go or its parents.
class Rigidbody2D* findBody(const class GameObject* go);
// Whether go is being destroyed (itself or a parent) or is inactive.
bool goingAway(const class GameObject* go);

} // namespace physics2d
} // namespace engine
