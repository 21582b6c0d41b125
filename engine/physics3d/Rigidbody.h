#pragma once
// A 3D rigid body. The colliders on its object and on children without a body of their own
// make its shape. A dynamic body moves under gravity, forces and contacts and writes its pose
// into the transform after each fixed step; a kinematic body follows its transform (or
// movePosition / moveRotation) and pushes dynamic bodies without being pushed. Setting the
// transform of a dynamic body teleports it, keeping its velocity; setting the transform of a
// kinematic body teleports it too: it has no velocity from that jump and only pushes out
// what it lands in, whereas movePosition / moveRotation sweep it there at the speed of the
// move.
//
// Units: mass in kg, velocity in units per second, angular velocity in radians per second,
// drag as the original engine has it (speed divided by 1 + drag * step each step).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace physics3d {
class World;
struct BodyData;
}  // namespace physics3d

enum class ForceMode {
    Force,           // mass-dependent, over the next step (N)
    Acceleration,    // mass-independent, over the next step
    Impulse,         // mass-dependent, at once (N s)
    VelocityChange,  // mass-independent, at once
};

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool any(RigidbodyConstraints c) { return static_cast<unsigned>(c) != 0; }

// Continuous modes sweep a fast body between steps so that it cannot pass through thin
// colliders.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& o);  // the settings, not the simulation state
    ~Rigidbody() override;
    QV_CLONABLE(Rigidbody)

    float mass() const { return mass_; }
    void setMass(float kg);
    float drag() const { return drag_; }
    void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // Switching kind (either way) leaves the body without velocity.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode m);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);

    // The body's pose in the simulation; setting it teleports the body (and its transform).
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    // Moves the body to this pose in the next fixed step (a kinematic body sweeps there,
    // pushing what lies in its way, and its velocity reads the move).
    void movePosition(Vec3 p);
    void moveRotation(Quat q);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class physics3d::World;
    std::unique_ptr<physics3d::BodyData> data_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
};

} // namespace engine
