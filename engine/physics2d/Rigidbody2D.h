#pragma once
// A 2D body: its object's x, y and z rotation follow the physics world every fixed step.
// Dynamic bodies fall and collide; kinematic bodies move only by their velocity, by
// movePosition/moveRotation or by their transform (tweens), and still raise trigger and
// collision events against static and other kinematic colliders; static bodies stay put.
// Colliders on the object and on its children (without a body of their own) move with it.
//
//   auto* rb = go->addComponent<Rigidbody2D>();
//   rb->setGravityScale(0);
//   rb->setVelocity({3, 0});
//   rb->addForce({0, 50});                            // Force (per step) or Impulse
//   rb->setBodyType(RigidbodyType2D::Kinematic);      // keeps the velocity
//   rb->movePosition(target);                         // reached in the next physics step
//   rb->setConstraints(RigidbodyConstraints2D::FreezeRotation);
//
// Velocities are in world units per second, angles in degrees, angular velocity in
// degrees per second. Mass is set on the body (1 by default), not worked out from shapes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsScene2D;
class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Flags for Rigidbody2D::setConstraints (combine with |).
struct RigidbodyConstraints2D {
    enum : unsigned {
        None = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezePosition = 3,
        FreezeRotation = 4,
        FreezeAll = 7,
    };
};

class Rigidbody2D : public Component {
public:
    QV_CLONABLE(Rigidbody2D)
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D t);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool on) { setBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // A body that is not simulated takes no part in the world (no contacts, no queries).
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    float mass() const { return mass_; }
    void setMass(float m);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    unsigned constraints() const { return constraints_; }
    void setConstraints(unsigned c);
    bool freezeRotation() const { return constraints_ & RigidbodyConstraints2D::FreezeRotation; }
    void setFreezeRotation(bool on);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D m);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // Where the world has the body (the transform follows after each step).
    Vec2 position() const;
    void setPosition(Vec2 p);   // moves body and transform at once
    float rotation() const;     // degrees
    void setRotation(float degrees);
    // Moves there during the next physics step (sweeping through what lies between).
    void movePosition(Vec2 p);
    void moveRotation(float degrees);

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Whether the body is in a physics world (enabled, on an active object).
    bool isInWorld() const { return world_ != nullptr; }

    bool isAwake() const;
    void wakeUp();
    void sleep();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsScene2D;
    friend class Collider2D;
    void createBody();
    void destroyBody();
    // Re-attaches the colliders that belong (or belonged) to this body.
    void rebindColliders();
    void applyMass();
    void applyType();
    // Puts body and transform at a pose at once.
    void teleport(Vec2 p, float radians);

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    unsigned constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    Vec2 velocity_;            // kept while there is no body
    float angularVelocity_ = 0;

    // World state (engine bookkeeping).
    PhysicsScene2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    int worldIndex_ = -1;
    uint64_t seenChain_ = 0;
    Vec2 seenPos_;                 // pose last seen on the transform
    float seenAngle_ = 0;
    Vec2 wrotePos_;                // pose of the body last written to the transform
    float wroteAngle_ = 0;
    bool stepped_ = false;         // took part in a step since the body was made
    bool moved_ = false;           // static, moved by its transform since then
    bool hasMove_ = false, hasMoveRotation_ = false;
    Vec2 movePos_;
    float moveAngle_ = 0;
    // Step bookkeeping: the velocity before a move, the frozen coordinates.
    Vec2 savedVelocity_;
    float savedAngular_ = 0;
    Vec2 frozenPos_;
    int colliderCount_ = 0;
};

} // namespace engine
