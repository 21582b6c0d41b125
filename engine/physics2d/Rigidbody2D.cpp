/*
 * Keeps a body's settings in fields and mirrors them into a Box2D body while one exists. The
 * setters store the value first and then touch the Box2D body, createBody() builds from the stored
 * values, and destroyBody() saves the velocities back, so state survives a period without a body.
 * Colliders name their body through body_; whenever the body goes, their fixtures are dropped
 * first, and those that remain are rebuilt afterwards. Angles and angular velocities are degrees
 * in the public methods and radians in Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DInternal.h"
#include "engine/physics2d/PhysicsScene2D.h"

namespace engine {

using namespace physics2d;

namespace {

b2BodyType b2Type(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

} // namespace

// Velocities are read through the accessors because the fields go stale while the source has a
// Box2D body. The body, the world and any pending move are not carried over.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), type_(o.type_), simulated_(o.simulated_), mass_(o.mass_), drag_(o.drag_),
      angularDrag_(o.angularDrag_), gravityScale_(o.gravityScale_), constraints_(o.constraints_),
      detection_(o.detection_), velocity_(o.velocity()), angularVelocity_(o.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    if (!stateAlive() || !world_) return;
    PhysicsScene2D* w = world_;
    // Its colliders go to the next body up or become static before the body goes.
    std::vector<Collider2D*> mine;
    // Gathered into a list first, because dropping and rebuilding change the body_ links this test
    // depends on.
    for (Collider2D* c : w->colliders())
        if (c->body_ == this) mine.push_back(c);
    for (Collider2D* c : mine) {
        w->dropFixtures(c);
        c->body_ = nullptr;
    }
    w->removeBody(this);
    for (Collider2D* c : mine)
        if (c->alive()) w->rebuild(c);
}

void Rigidbody2D::onEnable() {
    Physics2D::install();
    GameObject* go = gameObject();
    if (!go || goingAway(go)) return;
    if (PhysicsScene2D* w = Physics2D::physicsScene(go->scene())) {
        w->addBody(this);
        // Colliders that joined the world earlier may be on another body or static; this moves the
        // ones that now belong here.
        rebindColliders();
    }
}

void Rigidbody2D::onDisable() {
    PhysicsScene2D* w = world_;
    if (!w) return;
    // Colliders that go with the object leave the world; the others find their new body
    // (exit handlers run in between: hold the colliders by Ref).
    std::vector<Ref<Collider2D>> mine;
    for (Collider2D* c : w->colliders())
        if (c->body_ == this) mine.emplace_back(c);
    for (auto& r : mine) {
        Collider2D* c = r.get();
        // An exit handler run by an earlier detach may have destroyed this collider, taken it out
        // of the world or given it another body, so each one is checked again.
        if (!c || c->world_ != w || c->body_ != this) continue;
        if (goingAway(c->gameObject())) w->detach(c, true);
        else w->dropFixtures(c);
    }
    // A handler may also have removed this body already. Removal comes before the rebuilds so that
    // the remaining colliders don't bind to it again.
    if (world_ == w) w->removeBody(this);
    for (auto& r : mine)
        if (Collider2D* c = r.get(); c && c->world_ == w && !goingAway(c->gameObject())) w->rebuild(c);
}

void Rigidbody2D::rebindColliders() {
    if (!world_) return;
    // The findBody() test leaves colliders of a nested body alone, and the body_ test avoids
    // rebuilding those already bound here.
    for (Collider2D* c : gameObject()->getComponentsInChildren<Collider2D>(true))
        if (c->world_ == world_ && findBody(c->gameObject()) == this && c->body_ != this) world_->rebuild(c);
}

void Rigidbody2D::createBody() {
    if (body_ || !world_) return;
    Transform* t = transform();
    b2BodyDef def;
    def.type = b2Type(type_);
    def.position = toB2(position2(t));
    def.angle = angleOf(t);
    def.linearVelocity = toB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = constraints_ & RigidbodyConstraints2D::FreezeRotation;
    def.bullet = detection_ == CollisionDetectionMode2D::Continuous;
    body_ = world_->world().CreateBody(&def);
    // The seen and written poses start out equal to the transform, so a new body begins with no
    // difference between them.
    seenPos_ = wrotePos_ = position2(t);
    seenAngle_ = wroteAngle_ = angleOf(t);
    seenChain_ = chainStamp(t);
    stepped_ = moved_ = false;
    applyMass();
}

void Rigidbody2D::destroyBody() {
    if (!body_) return;
    // Saved before the body is destroyed, so velocity() keeps answering and a later createBody()
    // resumes the motion.
    velocity_ = toVec(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
    world_->world().DestroyBody(body_);
    body_ = nullptr;
}

// Gives the body the mass set by the user while keeping the mass centre and distribution of its
// shapes. Must run again after anything that makes Box2D recompute mass, such as a type or fixed
// rotation change.
void Rigidbody2D::applyMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();  // from the shapes at density 1
    b2MassData shape;
    body_->GetMassData(&shape);
    b2MassData md;
    // Zero or negative masses become a tiny positive one here; mass_ itself keeps the given value.
    float m = mass_ > 0 ? mass_ : 0.0001f;
    md.mass = m;
    md.center = shape.center;
    float c2 = b2Dot(shape.center, shape.center);
    if (shape.mass > 0 && colliderCount_ > 0) {
        // Box2D gives and takes inertia about the body origin, so it is moved to the mass centre,
        // scaled by the mass ratio and moved back. With shape mass 4, I 3, centre (0.5, 0) and m
        // 2: 3 - 4 * 0.25 = 2, then 2 * 0.5 + 2 * 0.25 = 1.5.
        float aboutCenter = shape.I - shape.mass * c2;
        md.I = aboutCenter * (m / shape.mass) + m * c2;
    } else {
        // Without shapes there is nothing to derive inertia from; zero inertia means torques don't
        // turn the body.
        md.center.SetZero();
        md.I = 0;
    }
    body_->SetMassData(&md);
}

// Box2D drops a body's contacts when its type changes; making the fixtures again has the
// next step find them at once, so a body switched inside a trigger raises no exit.
void Rigidbody2D::applyType() {
    if (!body_) return;
    body_->SetType(b2Type(type_));
    if (type_ != RigidbodyType2D::Static) moved_ = false;
    for (Collider2D* c : world_->colliders())
        if (c->body_ == this) world_->rebuild(c);
    // Last, because both SetType and new fixtures make Box2D recompute the mass from the shapes.
    applyMass();
}

void Rigidbody2D::setBodyType(RigidbodyType2D t) {
    if (t == type_) return;
    type_ = t;
    applyType();
}

void Rigidbody2D::setSimulated(bool on) {
    if (on == simulated_) return;
    simulated_ = on;
    if (!world_) return;
    std::vector<Collider2D*> mine;
    for (Collider2D* c : world_->colliders())
        if (c->body_ == this) mine.push_back(c);
    if (!on) {
        // Its colliders stay in the world without shapes; their contacts end at the next step.
        for (Collider2D* c : mine) {
            // Fixtures go before the body, since Box2D frees a body's fixtures along with it. The
            // link and the count are then restored by hand, so that switching back on finds these
            // colliders through body_.
            world_->dropFixtures(c);
            c->body_ = this;
            ++colliderCount_;
        }
        destroyBody();
    } else {
        // The body must exist before the rebuilds so that the fixtures have something to attach
        // to.
        createBody();
        for (Collider2D* c : mine) world_->rebuild(c);
    }
}

void Rigidbody2D::setMass(float m) {
    mass_ = m;
    applyMass();
}

void Rigidbody2D::setDrag(float d) {
    drag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (body_) {
        body_->SetGravityScale(s);
        // A sleeping body isn't integrated, so without waking it the new gravity would have no
        // effect.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setConstraints(unsigned c) {
    constraints_ = c & RigidbodyConstraints2D::FreezeAll;
    if (body_) {
        body_->SetFixedRotation(constraints_ & RigidbodyConstraints2D::FreezeRotation);
        // SetFixedRotation resets the mass data to the shapes' own, so the user's mass has to be
        // applied again.
        applyMass();
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setFreezeRotation(bool on) {
    setConstraints(on ? (constraints_ | RigidbodyConstraints2D::FreezeRotation)
                      : (constraints_ & ~unsigned(RigidbodyConstraints2D::FreezeRotation)));
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D m) {
    detection_ = m;
    if (body_) body_->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (body_ && type_ != RigidbodyType2D::Static) {
        body_->SetLinearVelocity(toB2(v));
        if (v.sqrLength() > 0) body_->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_; }

void Rigidbody2D::setAngularVelocity(float dps) {
    angularVelocity_ = dps;
    if (body_ && type_ != RigidbodyType2D::Static) {
        body_->SetAngularVelocity(dps * kDeg2Rad);
        if (dps != 0) body_->SetAwake(true);
    }
}

// The Box2D body is the source while it exists; otherwise the transform is, and without a
// transform the result is zero.
Vec2 Rigidbody2D::position() const {
    if (body_) return toVec(body_->GetPosition());
    return transform() ? position2(transform()) : Vec2{};
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * kRad2Deg;
    return transform() ? angleOf(transform()) * kRad2Deg : 0;
}

// Moves transform and body together at once, with no sweep between the two poses.
void Rigidbody2D::teleport(Vec2 p, float radians) {
    Transform* t = transform();
    if (!t) return;
    setPose(t, p, radians);
    if (!body_) return;
    body_->SetTransform(toB2(p), radians);
    body_->SetAwake(true);
    // Read back from the transform after the write, so the seen pose is what the transform really
    // reports, while the written pose keeps the requested values.
    seenPos_ = position2(t);
    seenAngle_ = angleOf(t);
    seenChain_ = chainStamp(t);
    wrotePos_ = p;
    wroteAngle_ = radians;
}

void Rigidbody2D::setPosition(Vec2 p) { teleport(p, rotation() * kDeg2Rad); }

void Rigidbody2D::setRotation(float degrees) { teleport(position(), degrees * kDeg2Rad); }

// Only records the target; neither body nor transform moves during this call, and a second call
// replaces the first target.
void Rigidbody2D::movePosition(Vec2 p) {
    hasMove_ = true;
    movePos_ = p;
}

void Rigidbody2D::moveRotation(float degrees) {
    hasMoveRotation_ = true;
    moveAngle_ = degrees;
}

// Without a dynamic body the call is dropped, not queued. An impulse changes velocity immediately
// (6 on mass 2 adds 3), while a force acts over the next step; both wake the body.
void Rigidbody2D::addForce(Vec2 f, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(toB2(f), true);
    else body_->ApplyForceToCenter(toB2(f), true);
}

// The point is in world space; a push that misses the mass centre also turns the body.
void Rigidbody2D::addForceAtPosition(Vec2 f, Vec2 p, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(toB2(f), toB2(p), true);
    else body_->ApplyForce(toB2(f), toB2(p), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::wakeUp() { if (body_) body_->SetAwake(true); }
void Rigidbody2D::sleep() { if (body_) body_->SetAwake(false); }

} // namespace engine
