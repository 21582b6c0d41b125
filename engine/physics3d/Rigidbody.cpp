/*
 * Keeps a body's settings beside a Bullet body that exists from construction on, so velocities can
 * be set before the body enters the world. Mass, constraints, detection mode and the kinematic
 * flag are stored here and marked through changed(), to be applied at the world's next sync;
 * velocities and wake-ups go to Bullet at once. Setting a position or rotation moves transform and
 * simulated body together, while the move calls only leave a request in the data shared with
 * World. Kinematic bodies ignore velocities, forces and torques.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

using physics3d::fromBt;
using physics3d::toBt;
using physics3d::World;

namespace {
// Uses placeholder mass 1 and an empty shape, since there are no colliders to build from yet. The
// user pointer leads from Bullet back to the owner, so each Rigidbody needs a body of its own.
void makeBody(physics3d::BodyData& d, Rigidbody* owner) {
    d.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, d.empty.get());
    d.rb = std::make_unique<btRigidBody>(info);
    d.rb->setUserIndex(physics3d::kBodyTag);
    d.rb->setUserPointer(owner);
}
}  // namespace

Rigidbody::Rigidbody() : data_(std::make_unique<physics3d::BodyData>()) { makeBody(*data_, this); }

// Copies settings only: velocity, pending moves and registration start fresh.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      data_(std::make_unique<physics3d::BodyData>()),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      detection_(o.detection_) {
    makeBody(*data_, this);
}

Rigidbody::~Rigidbody() {
    if (data_->registered)
        if (World* w = World::existing()) w->remove(this);
}

// Uses existing() so that changing a setting never creates the world.
static void changed(Rigidbody* b, physics3d::BodyData& d) {
    if (!d.registered) return;
    if (World* w = World::existing()) w->markDirty(b);
}

void Rigidbody::setMass(float kg) {
    // The floor keeps 1 / mass_ finite in addForce, and Bullet treats mass 0 as static.
    mass_ = std::max(kg, 1e-7f);
    changed(this, *data_);
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    Vec3 g = World::existing() ? World::existing()->gravity() : Vec3{0, -9.81f, 0};
    data_->rb->setGravity(on ? toBt(g) : btVector3(0, 0, 0));
    if (!isKinematic_) data_->rb->activate(true);
}

void Rigidbody::setIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    // Either way the body starts still: a kinematic body's velocity only read its moves.
    data_->rb->setLinearVelocity(btVector3(0, 0, 0));
    data_->rb->setAngularVelocity(btVector3(0, 0, 0));
    // The pose the simulation has is where the body goes on from.
    if (data_->registered && !on) {
        data_->lastWritten = {transform()->position(), transform()->rotation()};
        data_->written = false;
    }
    changed(this, *data_);
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    changed(this, *data_);
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
    detection_ = m;
    changed(this, *data_);
}

// Bullet's velocity setters do not apply the axis factors, so callers do it here: (3, 4, 5) with
// factor (1, 0, 1) gives (3, 0, 5).
static btVector3 freeAxes(const btVector3& v, const btVector3& factor) { return v * factor; }

Vec3 Rigidbody::velocity() const { return fromBt(data_->rb->getLinearVelocity()); }

void Rigidbody::setVelocity(Vec3 v) {
    if (isKinematic_) return;
    data_->rb->setLinearVelocity(freeAxes(toBt(v), data_->rb->getLinearFactor()));
    data_->rb->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return fromBt(data_->rb->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (isKinematic_) return;
    data_->rb->setAngularVelocity(freeAxes(toBt(w), data_->rb->getAngularFactor()));
    data_->rb->activate(true);
}

// A pending move wins, then the simulated pose of a dynamic body, then the transform. After
// movePosition(p) this returns p even though nothing has moved yet.
Vec3 Rigidbody::position() const {
    if (data_->movePosition) return *data_->movePosition;
    if (data_->inWorld && !isKinematic_) return fromBt(data_->rb->getWorldTransform().getOrigin());
    return transform()->position();
}

// Puts the simulated body where its transform is, at once.
static void teleport(Rigidbody* b, physics3d::BodyData& d) {
    if (!d.inWorld) return;
    physics3d::Pose cur{b->transform()->position(), b->transform()->rotation()};
    btTransform t = cur.bt();
    d.rb->setWorldTransform(t);
    if (b->isKinematic()) return;
    // Bullet keeps a second pose for interpolation; left behind, it would still hold the place the
    // body came from.
    d.rb->setInterpolationWorldTransform(t);
    d.rb->activate(true);
    d.lastWritten = cur;
    d.written = true;
}

void Rigidbody::setPosition(Vec3 p) {
    // Drops the pending move, which position() would otherwise keep returning. The transform must
    // be set before teleport(), which reads its pose from there. A pending rotation stays.
    data_->movePosition.reset();
    transform()->setPosition(p);
    teleport(this, *data_);
}

Quat Rigidbody::rotation() const {
    if (data_->moveRotation) return *data_->moveRotation;
    if (data_->inWorld && !isKinematic_) return fromBt(data_->rb->getWorldTransform().getRotation());
    return transform()->rotation();
}

void Rigidbody::setRotation(Quat q) {
    data_->moveRotation.reset();
    transform()->setRotation(q);
    teleport(this, *data_);
}

void Rigidbody::movePosition(Vec3 p) { data_->movePosition = p; }
void Rigidbody::moveRotation(Quat q) { data_->moveRotation = q.normalized(); }

// Force and Acceleration add up in Bullet until the step; Impulse and VelocityChange alter the
// velocity at once. With mass 2, an impulse of 10 adds 5 to the velocity, a velocity change of 10
// adds 10.
void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& rb = *data_->rb;
    btVector3 v = toBt(f);
    switch (mode) {
        case ForceMode::Force: rb.applyCentralForce(v); break;
        case ForceMode::Acceleration: rb.applyCentralForce(v * mass_); break;
        // At once, with this body's mass (a new mass reaches the simulation in the next step).
        case ForceMode::Impulse: rb.setLinearVelocity(rb.getLinearVelocity() + v * (1.0f / mass_) * rb.getLinearFactor()); break;
        case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + v * rb.getLinearFactor()); break;
    }
    rb.activate(true);
}

// Turns the force by rotation(), hence by a pending moveRotation if there is one.
void Rigidbody::addRelativeForce(Vec3 f, ForceMode mode) { addForce(rotation() * f, mode); }

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& rb = *data_->rb;
    btVector3 v = toBt(t);
    switch (mode) {
        case ForceMode::Force: rb.applyTorque(v); break;
        // Works with the inertia Bullet holds now, so unlike a linear impulse it does not see a
        // mass set since the last sync.
        case ForceMode::Impulse: rb.applyTorqueImpulse(v); break;
        case ForceMode::Acceleration: {
            // Angular acceleration: torque = inertia * acceleration (world frame).
            btMatrix3x3 invI = rb.getInvInertiaTensorWorld();
            // A zero determinant means some axis cannot turn and the matrix has no inverse, so no
            // torque is applied.
            if (invI.determinant() != 0) rb.applyTorque(invI.inverse() * v);
            break;
        }
        case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + v * rb.getAngularFactor()); break;
    }
    rb.activate(true);
}

// Kinematic bodies and bodies outside the world never count as sleeping.
bool Rigidbody::isSleeping() const { return data_->inWorld && !isKinematic_ && !data_->rb->isActive(); }

void Rigidbody::wakeUp() {
    if (!isKinematic_) data_->rb->activate(true);
}

void Rigidbody::onEnable() { World::get().add(this); }

void Rigidbody::onDisable() {
    if (World* w = World::existing()) w->remove(this);
}

}  // namespace engine
