#pragma once
// Base of the 2D colliders (BoxCollider2D, CircleCollider2D, CapsuleCollider2D,
// PolygonCollider2D, EdgeCollider2D). A collider moves with the nearest Rigidbody2D on its
// object or its parents (its attachedRigidbody); without one it is static, and moving it by
// its transform (a tween, setPosition) is allowed: it then meets static and kinematic
// colliders like a kinematic body. Offset, trigger flag, shape and enabled switch can all
// change at run time; disabling or removing a collider ends its contacts with an exit.
//
//   auto* box = go->addComponent<BoxCollider2D>();
//   box->setSize({2, 0.5f});
//   box->setIsTrigger(true);
//   Bounds b = box->bounds();             // world box (z = the object's z)
//   Vec2 near = box->closestPoint(p);     // p itself when inside
//
// Contacts reach every component of the collider's object (and of the body's object when
// the collider sits on a child of its body): onTriggerEnter2D/Stay2D/Exit2D(Collider2D*
// other) and onCollisionEnter2D/Stay2D/Exit2D(const Collision2D&). See Physics2D.h for the
// order and the rules on destroying or disabling things inside a callback.
#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;
class b2Fixture;

namespace engine {

class GameObject;
class PhysicsScene2D;
class Rigidbody2D;

// A shape in the collider's local space (offset applied, object scale not yet): circles
// give their radius in world units.
struct ColliderShape2D {
    enum class Kind { Circle, Polygon, Edges } kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon: convex, counter-clockwise or not; edges: a polyline
    Vec2 center;               // circle
    float radius = 0;          // circle, world units
};

class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    // The body this collider moves with, or nullptr when it is static.
    Rigidbody2D* attachedRigidbody() const;

    // World bounds of the shape as it stands now (empty, at the object's position, while the
    // collider is disabled or its object inactive).
    Bounds bounds() const;
    // The point of the shape nearest to p (p itself when inside, or while disabled).
    Vec2 closestPoint(Vec2 p) const;
    bool overlapPoint(Vec2 p) const;
    // Whether the two touch (or overlap, for triggers) as of the last physics step.
    bool isTouching(const Collider2D* other) const;
    bool isTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;

    // Creation sequence number: ties in queries and the order of contact events follow it.
    uint64_t id() const { return id_; }
    // Whether the collider is in the physics world now (enabled, active, with a shape).
    bool isAttached() const { return world_ != nullptr; }

    // The collider's shapes, in local space (see ColliderShape2D).
    virtual void describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Subclasses call this when their shape changes.
    void shapeChanged();

private:
    friend class PhysicsScene2D;
    friend class ContactFilter2D;
    friend class Physics2DDebugDraw;
    friend class Physics2D;
    friend class Rigidbody2D;

    uint64_t id_ = 0;
    Vec2 offset_;
    bool isTrigger_ = false;

    // World state (engine bookkeeping while attached).
    PhysicsScene2D* world_ = nullptr;
    Rigidbody2D* body_ = nullptr;   // the attached body (it detaches us before it goes)
    b2Body* ownBody_ = nullptr;     // static: a body of our own
    std::vector<b2Fixture*> fixtures_;
    int worldIndex_ = -1;
    int layer_ = 0;                 // the layer the fixtures were filtered with
    uint64_t seenChain_ = 0;        // transform chain stamp at the last sync
    Vec2 seenPos_;                  // own body: pose last seen on the transform
    float seenAngle_ = 0;
    Vec3 seenRelPos_;               // pose relative to the body's object at the last build
    float seenRelAngle_ = 0;
    Vec3 seenScale_{1, 1, 1};
    uint64_t seenLineage_ = 0;      // its chain of parents at the last build
    bool stepped_ = false;          // took part in a step since it was attached
    bool moved_ = false;            // static, moved by its transform since then
};

} // namespace engine
