/*
 * Keeps a Bullet world in line with the engine's Collider and Rigidbody components, advances it by
 * fixed steps and turns its contacts into enter, stay and exit callbacks. Changes to components
 * mostly set flags, which sync() turns into shapes, bodies and poses at the start of a step or
 * query. After the solver has run, step() writes poses back to the transforms, collects contacts
 * into events and dispatches them. Solid colliders under a body become part of its shape, while
 * triggers and colliders without a body get a collision object of their own. The Bullet objects
 * live in per-component data that outlasts the world.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/PhysicsDebugDraw.h"

namespace engine::physics3d {

namespace {

// Solid colliders this close count as touching (the contact offset); triggers must overlap.
constexpr float kContactOffset = 0.01f;
// Longest query segment (an infinite distance is cut here).
constexpr float kMaxQueryDistance = 10000.0f;

// Empty until get() fills it, and again after shutdown(), so existing() can answer null without
// making a world.
std::unique_ptr<World>& instance() {
    static std::unique_ptr<World> w;
    return w;
}

// Looks at the parents too: an object counts as going when an ancestor has been asked to go, even
// if its own flag is not set. Null gives false.
bool goingAway(const GameObject* g) {
    for (; g; g = g->parent())
        if (g->destroyRequested()) return true;
    return false;
}

// Returns a reference, so the fallback is a static that outlives the call. A null collider gets
// the default as well.
const PhysicMaterial& materialOf(const Collider* c) {
    static const PhysicMaterial kDefault;
    return c && c->sharedMaterial() ? *c->sharedMaterial() : kDefault;
}

// The collider a contact wrapper stands for: the leaf shape's owner where it has one (compound
// children, standalone shapes), else the object's.
const Collider* colliderOf(const btCollisionObjectWrapper* w, int index) {
    // buildShape() stores the collider as the shape's user pointer. A leaf shape without one is
    // looked up by its object and child index instead.
    if (auto* c = static_cast<const Collider*>(w->getCollisionShape()->getUserPointer())) return c;
    return World::resolve(w->getCollisionObject(), index);
}

// A force of -20 on a mass of 2 over a step of 0.02 adds -20 * 0.5 * 0.02 = -0.2 to the velocity.
btVector3 pointVelocity(const btCollisionObject* o, const btVector3& p, float dt) {
    const btRigidBody* rb = btRigidBody::upcast(o);
    // Standalone collision objects are not rigid bodies and count as still.
    if (!rb) return btVector3(0, 0, 0);
    // As the solver sees it: with this step's forces (gravity) already in.
    return rb->getVelocityInLocalPoint(p - rb->getCenterOfMassPosition()) + rb->getTotalForce() * rb->getInvMass() * dt;
}

float bounceOf(const Collider* a, const Collider* b) {
    const PhysicMaterial& ma = materialOf(a);
    const PhysicMaterial& mb = materialOf(b);
    return PhysicMaterial::combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
}

// Bullet calls this global hook for contact points of objects flagged CF_CUSTOM_MATERIAL_CALLBACK,
// which rebuildBody() and setupObject() set. Without the flag Bullet would mix its own per-object
// values. The restitution is worked out again before each solve.
bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0, const btCollisionObjectWrapper* w1,
                  int, int i1) {
    const Collider* c0 = colliderOf(w0, i0);
    const Collider* c1 = colliderOf(w1, i1);
    const PhysicMaterial& a = materialOf(c0);
    const PhysicMaterial& b = materialOf(c1);
    cp.m_combinedFriction = PhysicMaterial::combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
    cp.m_combinedRestitution = bounceOf(c0, c1);
    return true;
}

// Bullet's world with one addition before each solve: a contact caught before the surfaces
// meet (distance d > 0) lets the solver close the gap in the step and takes d / step off the
// bounce; such a contact asks for that much more, so that a body leaves with bounciness times
// the speed it came in with.
class BounceWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // Length in seconds of the step being run. World::step() sets it before stepSimulation(),
    // because solveConstraints() needs it to compare gaps with speeds.
    float step = 0.02f;

    // Whether m is one of this step's contacts of the continuous sweep (a fast body caught
    // before it reached the surface it meets in the step).
    bool isPredictive(const btPersistentManifold* m) const {
        // Bullet makes these manifolds anew in each step, so comparing addresses answers for the
        // latest step. collect() asks after stepSimulation() has returned.
        for (int i = 0; i < m_predictiveManifolds.size(); ++i)
            if (m_predictiveManifolds[i] == m) return true;
        return false;
    }

protected:
    // Works out each point's restitution from the materials again instead of adding to the stored
    // value, so an increase made in one step does not pile up on a contact that lasts into the
    // next.
    void solveConstraints(btContactSolverInfo& info) override {
        int n = m_dispatcher1->getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = m_dispatcher1->getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                btManifoldPoint& p = m->getContactPoint(j);
                // The manifold keeps child indices but no shape wrappers, so the colliders are
                // found through resolve() here.
                float bounce = bounceOf(World::resolve(m->getBody0(), p.m_index0), World::resolve(m->getBody1(), p.m_index1));
                float d = p.getDistance();
                if (bounce > 0 && d > 0) {
                    // The normal points from body 1 to body 0, so closing bodies give a negative
                    // dot product; the minus sign makes approach positive when they close.
                    float approach = -(pointVelocity(m->getBody0(), p.getPositionWorldOnA(), step) -
                                       pointVelocity(m->getBody1(), p.getPositionWorldOnB(), step))
                                          .dot(p.m_normalWorldOnB);
                    // With a step of 0.02, approach 5, gap 0.04 and bounce 0.5, the body would
                    // travel 0.1 and reach the surface, so bounce becomes 0.5 + 0.04 / 0.1 = 0.9.
                    // The solver takes 0.04 / 0.02 = 2 off 0.9 * 5 = 4.5, which leaves 2.5, half
                    // the incoming speed. Contacts slower than 0.2, or too far off to be reached
                    // in this step, keep the plain value.
                    if (approach > 0.2f && approach * step > d) bounce += d / (step * approach);
                }
                p.m_combinedRestitution = bounce;
            }
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

// The broadphase asks this when two boxes begin to overlap and keeps the answer with the pair. A
// later change of layer or matrix therefore needs refreshObject() to have the question asked
// again.
struct Filter : btOverlapFilterCallback {
    const World* world;
    explicit Filter(const World* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world->pairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                  static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

}  // namespace

struct WorldHooks {
    static void install() {
        // The hooks stay after shutdown(), so they are added once per process. Adding them again
        // with a second world would step that world twice per fixed step.
        static bool installed = false;
        if (installed) return;
        installed = true;
        // Before other fixed-step hooks (navigation agents run first, at a lower order).
        Engine::addHook(Phase::FixedStep, [] {
            // Looks the world up at each call, since the one that installed the hook may be gone;
            // with no world the step does nothing.
            if (World* w = World::existing()) w->step(Time::fixedDeltaTime);
        });
        Engine::addHook(Phase::Shutdown, [] { World::shutdown(); });
        PhysicsDebugDraw::install();
    }
};

// Makes the world on first use. A call after shutdown() makes a fresh one, to which components
// must be added again.
World& World::get() {
    auto& w = instance();
    if (!w) {
        WorldHooks::install();
        w.reset(new World());
    }
    return *w;
}

World* World::existing() { return instance().get(); }

// The parts are made in order of dependence: each Bullet object keeps plain pointers to the ones
// passed to it, so these have to outlive world_.
World::World() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    // One contact distance for every shape (Bullet's default scales it with the shape, which
    // leaves small fast balls no margin to be caught in).
    dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() &
                                    ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    // Spheres against boxes by their own test rather than the general convex one.
    sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    // The algorithm expects the sphere first. Bullet looks algorithms up by the ordered pair of
    // shape types, so pairs that arrive box first need this swapped creator.
    boxSphere_->m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<BounceWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<Filter>(this);
    // Replaces Bullet's own test of groups and masks for broadphase pairs, which is why the
    // objects can all be added with the same filter values and pairAllowed() decides.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(toBt(gravity_));
    // The original engine's default solver iterations.
    world_->getSolverInfo().m_numIterations = 6;
    // This is a global of Bullet rather than a setting of one world, so it applies to contacts of
    // the whole process.
    gContactAddedCallback = contactAdded;
    // Taking the present version spares the first sync() a refresh of all objects.
    matrixVersion_ = matrix.version();
}

World::~World() {
    // Components keep their Bullet objects; take them out of the world before it goes.
    for (Collider* c : colliders_) {
        // The fields are reset as well as the Bullet state, because add() returns early for a
        // component that is still marked registered, and a later world would then not take it in.
        ColliderData& d = data(c);
        takeOut(d);
        d.registered = false;
        d.body = nullptr;
        d.solidChild = false;
    }
    for (Rigidbody* b : bodies_) {
        // Has to happen while world_ and the dispatcher still exist, as it removes the body from
        // the one and searches the manifolds of the other.
        detachBody(b);
        data(b).registered = false;
    }
    // Destroyed by hand ahead of the other members, since it still points to the dispatcher,
    // broadphase and solver, whatever order the members are declared in.
    world_.reset();
}

void World::shutdown() { instance().reset(); }

// ---- registration ----------------------------------------------------------------------------

void World::add(Collider* c) {
    ColliderData& d = data(c);
    if (d.registered) return;
    d.registered = true;
    // A serial is given once and kept when the collider leaves and comes back, so pair keys and
    // the order of overlaps stay stable. Zero means none has been given.
    if (d.serial == 0) d.serial = nextSerial_++;
    d.dirty = true;
    d.hasPose = false;
    d.layer = c->gameObject()->layer();
    colliders_.push_back(c);
    anyDirty_ = true;
}

void World::remove(Collider* c) {
    ColliderData& d = data(c);
    if (!d.registered) return;
    d.registered = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // Must come before takeOut(): leaving the world drops the contact manifolds by which the
    // resting neighbours are found, and they would go on sleeping in mid-air. Triggers hold
    // nothing up.
    if (d.object && d.inWorld && !c->isTrigger()) wakeTouching(d.object.get());
    takeOut(d);
    Rigidbody* b = d.body;
    d.body = nullptr;
    if (b && d.solidChild) {
        d.solidChild = false;
        // Its shape is part of the body's: rebuild the body now, before the shape can go.
        detachBody(b);
        data(b).dirty = true;
        // The collider is already out of colliders_ and has no body, so the rebuilt shape leaves
        // it out. Waiting for the next sync() would leave the body pointing to a shape that may be
        // gone by then.
        rebuildBody(b);
    }
    d.solidChild = false;
}

void World::add(Rigidbody* b) {
    BodyData& d = data(b);
    if (d.registered) return;
    d.registered = true;
    d.dirty = true;
    // Makes rebuildBody() and syncPoses() take the pose from the transform instead of keeping an
    // old simulated one.
    d.written = false;
    d.layer = b->gameObject()->layer();
    bodies_.push_back(b);
    anyDirty_ = true;
    // Colliders on this object or below it may now belong to this body, so the next sync() looks
    // up the owner of each collider again.
    resolveAll_ = true;
}

void World::remove(Rigidbody* b) {
    BodyData& d = data(b);
    if (!d.registered) return;
    d.registered = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
    detachBody(b);
    // Its colliders become static (or find another body) in the next sync.
    for (Collider* c : colliders_) {
        ColliderData& cd = data(c);
        if (cd.body != b) continue;
        // Cleared at once, because the body may be destroyed before the next sync(), which would
        // otherwise mark it dirty through this pointer.
        cd.body = nullptr;
        cd.solidChild = false;
        cd.dirty = true;
    }
    d.solids.clear();
    anyDirty_ = true;
    resolveAll_ = true;
}

// Just sets flags, so several changes between two syncs cost one rebuild.
void World::markDirty(Collider* c) {
    data(c).dirty = true;
    anyDirty_ = true;
}

void World::markDirty(Rigidbody* b) {
    data(b).dirty = true;
    anyDirty_ = true;
}

void World::setGravity(Vec3 g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Bodies carry their own gravity, since rebuildBody() sets BT_DISABLE_WORLD_GRAVITY. The
    // world's new value does not reach them by itself.
    for (Rigidbody* b : bodies_) {
        BodyData& d = data(b);
        d.rb->setGravity(b->useGravity() ? toBt(g) : btVector3(0, 0, 0));
        // A sleeping body is not moved by the solver, so it is woken to feel the change.
        if (d.inWorld && !b->isKinematic()) d.rb->activate(true);
    }
}

// ---- structure -------------------------------------------------------------------------------

Rigidbody* World::findBody(Collider* c) const {
    // The nearest body wins, beginning with the collider's own object. One that is not registered
    // is passed over, so a body further up can take the collider.
    for (GameObject* g = c->gameObject(); g; g = g->parent())
        for (auto& comp : g->components())
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && data(b).registered) return b;
    return nullptr;
}

Pose World::bodyPose(const Rigidbody* b) {
    Transform* t = b->transform();
    return {t->position(), t->rotation()};
}

// The centre is given in local units: (0, 1, 0) at scale 2 lies 2 units along the object's up
// axis. The scale itself is not part of the pose, as buildShape() puts it into the shape.
Pose World::colliderPose(const Collider* c) {
    Transform* t = c->transform();
    Quat r = t->rotation();
    return {t->position() + r * Vec3::scale(c->localCenter(), t->lossyScale()), r};
}

// Keeps the Bullet object for setupObject() to use again. Calling it twice does no harm, as
// inWorld is cleared the first time.
void World::takeOut(ColliderData& d) {
    if (d.object && d.inWorld) world_->removeCollisionObject(d.object.get());
    d.inWorld = false;
}

void World::detachBody(Rigidbody* b) {
    BodyData& d = data(b);
    if (d.inWorld) {
        // Neighbours are found through the manifolds, which go with the body, so they are woken
        // before it is removed.
        wakeTouching(d.rb.get());
        world_->removeRigidBody(d.rb.get());
        d.inWorld = false;
    }
    // The compound points to shapes that the colliders' data owns, so its children have to leave
    // before one of those shapes is freed.
    if (d.compound)
        while (d.compound->getNumChildShapes() > 0) d.compound->removeChildShapeByIndex(d.compound->getNumChildShapes() - 1);
    // The body must not keep a pointer to a collider's shape. The empty shape holds the place
    // until rebuildBody() sets another, and stays if there are no solid colliders.
    d.rb->setCollisionShape(d.empty.get());
    d.solids.clear();
    d.direct = false;
}

void World::buildShape(Collider* c) {
    ColliderData& d = data(c);
    Vec3 scale = c->transform()->lossyScale();
    ShapeParts parts;
    // Set for colliders on bodies that the solver moves, as Bullet's triangle mesh shapes are
    // meant for static or kinematic objects. It depends on d.body, so sync() settles the roles
    // before it builds shapes.
    parts.convex = d.body && !d.body->isKinematic();
    c->buildShape(scale, parts);
    // Later code hands the shape to Bullet without a null check, so a collider that builds nothing
    // gets an empty one.
    if (!parts.shape) parts.shape = std::make_unique<btEmptyShape>();
    parts.shape->setUserPointer(c);
    // The old shape goes before the old mesh, whose data it may read. A plain move assignment
    // would free them in the order the members are declared.
    d.parts.shape.reset();
    d.parts.mesh.reset();
    d.parts = std::move(parts);
    // Remembered so that sync() can notice a change of scale, which it finds by comparing rather
    // than by being told.
    d.builtScale = scale;
}

// Puts the body together from scratch: detach, gather its solid colliders, choose a shape, set
// mass and flags, add it to the world. The colliders' shapes must have been built already.
void World::rebuildBody(Rigidbody* b) {
    BodyData& d = data(b);
    detachBody(b);
    btRigidBody& rb = *d.rb;
    for (Collider* c : colliders_) {
        ColliderData& cd = data(c);
        if (cd.body == b && cd.solidChild && cd.parts.shape) d.solids.push_back(c);
    }
    Pose bp = bodyPose(b);
    Quat inv = bp.rotation.inverse();
    // A single collider at the body's origin needs no offset, so its shape is used without a
    // compound around it. syncPoses() skips such a body and resolve() answers with the one
    // collider.
    if (d.solids.size() == 1 && d.solids[0]->gameObject() == b->gameObject() && d.solids[0]->localCenter() == Vec3{}) {
        d.direct = true;
        rb.setCollisionShape(data(d.solids[0]).parts.shape.get());
    } else if (!d.solids.empty()) {
        if (!d.compound) d.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(d.solids.size()));
        // Children go in the order of d.solids, so compound child i is solids[i]. resolve() and
        // the child update in syncPoses() depend on that.
        for (Collider* c : d.solids) {
            Pose cp = colliderPose(c);
            // Child poses are relative to the body: for an unturned body at (10, 0, 0), a collider
            // at (10, 2, 0) gets (0, 2, 0). The inverse rotation does the same for a turned one.
            Pose rel{inv * (cp.position - bp.position), (inv * cp.rotation).normalized()};
            data(c).childPose = rel;
            d.compound->addChildShape(rel.bt(), data(c).parts.shape.get());
        }
        rb.setCollisionShape(d.compound.get());
    }

    // Both kinds are cleared because the body may have changed since the last build. Bullet marks
    // a body of mass 0 as static by itself, so a former kinematic body carries both flags.
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    btVector3 inertia(0, 0, 0);
    if (b->isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        rb.setMassProps(0, inertia);
        // Bullet works out a kinematic body's velocity from its change of pose and skips bodies
        // that sleep, so this one is kept awake.
        rb.forceActivationState(DISABLE_DEACTIVATION);
        // Speed left from a time as a dynamic body must not carry over.
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rb.setCollisionFlags(flags);
        // Bullet takes a mass of 0 to mean immovable, so a dynamic body is kept just above it.
        float m = std::max(b->mass(), 1e-7f);
        btCollisionShape* s = rb.getCollisionShape();
        if (d.solids.empty()) {
            // Without colliders there is no volume to take the inertia from, so a sphere of radius
            // 0.5 stands in: a mass of 1 gives 0.4 * 1 * 0.25 = 0.1 about each axis.
            btSphereShape unit(0.5f);
            unit.calculateLocalInertia(m, inertia);
        } else {
            s->calculateLocalInertia(m, inertia);
        }
        rb.setMassProps(m, inertia);
        // A body that was kinematic is still in DISABLE_DEACTIVATION, which activate() cannot
        // change. Without forcing the state here it would stay awake for good.
        if (rb.getActivationState() == DISABLE_DEACTIVATION || rb.getActivationState() == ISLAND_SLEEPING)
            rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    // Keeps addRigidBody() from overwriting the body's gravity with the world's, so that
    // useGravity() can decide on the next line.
    rb.setFlags((rb.getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    rb.setGravity(b->useGravity() ? toBt(gravity_) : btVector3(0, 0, 0));
    // step() applies drag itself, so Bullet's damping is off; otherwise bodies would be slowed
    // twice.
    rb.setDamping(0, 0);
    rb.setSleepingThresholds(0.05f, 0.1f);
    RigidbodyConstraints k = b->constraints();
    // Bullet multiplies by these factors along world axes: 0 holds the axis still and 1 leaves it
    // free.
    auto free = [&](RigidbodyConstraints f) { return any(k & f) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
    rb.updateInertiaTensor();
    if (b->collisionDetectionMode() != CollisionDetectionMode::Discrete && !d.solids.empty()) {
        btVector3 mn, mx;
        btTransform id;
        id.setIdentity();
        rb.getCollisionShape()->getAabb(id, mn, mx);
        btVector3 ext = (mx - mn) * 0.5f;
        // For half extents of 0.5, 0.1 and 1 the smallest is 0.1: the body is swept once it moves
        // more than 0.05 in a step, with a sphere of radius 0.08. The lower bound matters for flat
        // shapes, as a threshold of 0 turns the sweep off.
        float smallest = std::max(1e-3f, std::min({ext.x(), ext.y(), ext.z()}));
        rb.setCcdMotionThreshold(smallest * 0.5f);
        rb.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        rb.setCcdMotionThreshold(0);
    }
    // A body that has been simulated keeps its Bullet pose through a rebuild. A new one starts at
    // its transform, with both poses equal so that no motion is read from the difference.
    if (!d.written) {
        rb.setWorldTransform(bp.bt());
        rb.setInterpolationWorldTransform(bp.bt());
    }
    // Comes after shape, flags and pose, because Bullet reads them here to place the body's box
    // and to decide how to treat the body.
    world_->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    d.inWorld = true;
    d.dirty = false;
}

void World::setupObject(Collider* c) {
    ColliderData& d = data(c);
    if (!d.object) d.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *d.object;
    // The tag says which type the user pointer has. resolve() and pairAllowed() cast by it, so the
    // two must be set together.
    o.setUserIndex(kStandaloneTag);
    o.setUserPointer(c);
    o.setCollisionShape(d.parts.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Bullet still finds the contacts of a trigger but does not push the bodies apart.
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Triggers stay awake so that they meet static colliders; solid statics sleep so that
    // resting bodies do not keep them busy.
    o.forceActivationState(c->isTrigger() || d.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Placed before it goes in, so that its first box in the broadphase is the right one.
    if (!d.body) {
        d.lastPose = colliderPose(c);
        d.hasPose = true;
        o.setWorldTransform(d.lastPose.bt());
    } else {
        // The pose of a trigger on a body follows from the body's Bullet pose, so it is left to
        // syncPoses(), which runs at the end of the same sync().
        d.hasPose = false;
    }
    world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    d.inWorld = true;
}

void World::refreshObject(btCollisionObject* o) {
    // Re-insertion makes the broadphase run its filter again for the object's pairs.
    if (auto* rb = btRigidBody::upcast(o)) {
        world_->removeRigidBody(rb);
        world_->addRigidBody(rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        world_->removeCollisionObject(o);
        world_->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

// Brings Bullet up to date with the components. The order is fixed: find out what changed,
// rebuild, refresh filters, then move, since poses can be given just to objects that have been set
// up.
void World::sync() {
    // Pairs already in the broadphase hold the answer of the old matrix, so all objects have to be
    // put in again.
    if (matrix.version() != matrixVersion_) {
        matrixVersion_ = matrix.version();
        for (Collider* c : colliders_) data(c).refresh = true;
        for (Rigidbody* b : bodies_) data(b).refresh = true;
    }
    // Bodies came or went, so owners are compared, and just the colliders whose nearest body
    // changed are rebuilt.
    if (resolveAll_) {
        resolveAll_ = false;
        for (Collider* c : colliders_)
            if (findBody(c) != data(c).body) data(c).dirty = true;
        anyDirty_ = true;
    }
    for (Collider* c : colliders_) {
        ColliderData& d = data(c);
        // Scale and layer are polled here. A new scale needs a new shape, while a new layer needs
        // no more than another run of the pair filter.
        if (!(c->transform()->lossyScale() == d.builtScale)) {
            d.dirty = true;
            anyDirty_ = true;
        }
        int layer = c->gameObject()->layer();
        if (layer != d.layer) {
            d.layer = layer;
            d.refresh = true;
        }
    }
    for (Rigidbody* b : bodies_) {
        BodyData& d = data(b);
        int layer = b->gameObject()->layer();
        if (layer != d.layer) {
            d.layer = layer;
            d.refresh = true;
        }
    }

    if (anyDirty_) {
        anyDirty_ = false;
        // 1. New roles; the bodies they leave or join rebuild.
        for (Collider* c : colliders_) {
            ColliderData& d = data(c);
            if (!d.dirty) continue;
            Rigidbody* nb = findBody(c);
            // Done before d.body is overwritten: the body being left needs a new shape just as the
            // one being joined does.
            if (d.body && d.solidChild) data(d.body).dirty = true;
            d.body = nb;
            // A trigger remembers its body but does not become part of its shape; it gets an
            // object of its own that follows the body.
            d.solidChild = nb && !c->isTrigger();
            if (nb && d.solidChild) data(nb).dirty = true;
        }
        // 2. Take dirty bodies apart while their shapes still exist.
        for (Rigidbody* b : bodies_)
            if (data(b).dirty) detachBody(b);
        // 3. Colliders: new shapes, out of the world until set up again.
        for (Collider* c : colliders_) {
            ColliderData& d = data(c);
            if (!d.dirty) continue;
            takeOut(d);
            buildShape(c);
        }
        // 4. Bodies from their solid colliders.
        for (Rigidbody* b : bodies_)
            if (data(b).dirty) rebuildBody(b);
        // 5. Objects of their own for static colliders and triggers.
        for (Collider* c : colliders_) {
            ColliderData& d = data(c);
            if (!d.dirty) continue;
            // Cleared in the last pass, as the passes before it test the same flag.
            d.dirty = false;
            if (!d.solidChild) setupObject(c);
        }
    }
    for (Collider* c : colliders_) {
        ColliderData& d = data(c);
        if (!d.refresh) continue;
        d.refresh = false;
        if (d.object && d.inWorld) refreshObject(d.object.get());
    }
    for (Rigidbody* b : bodies_) {
        BodyData& d = data(b);
        if (!d.refresh) continue;
        d.refresh = false;
        if (d.inWorld) refreshObject(d.rb.get());
    }
    // Runs even when nothing was rebuilt, because transforms can move without a flag being set.
    syncPoses();
}

// Bodies go first, then standalone objects, as a trigger on a body is placed from the Bullet pose
// its body has just been given.
void World::syncPoses() {
    for (Rigidbody* b : bodies_) {
        BodyData& d = data(b);
        btRigidBody& rb = *d.rb;
        Pose cur = bodyPose(b);
        if (b->isKinematic()) {
            Pose target{d.movePosition.value_or(cur.position), d.moveRotation.value_or(cur.rotation).normalized()};
            // A requested move leaves the transform behind, so writeBack() has to copy the pose
            // there. When the transform itself was moved, there is nothing to copy.
            d.writeMove = d.movePosition || d.moveRotation;
            btTransform t = target.bt();
            if (!(rb.getWorldTransform() == t)) {
                rb.setWorldTransform(t);
                // Moved by its transform alone, the body teleports: the step reads no speed
                // from the jump, so what it lands on is only pushed out, never struck.
                if (!d.writeMove) rb.setInterpolationWorldTransform(t);
                // Setting the pose does not move the broadphase box, so without this a query
                // before the next step would look for the body in its old place.
                if (d.inWorld) world_->updateSingleAabb(&rb);
            }
        } else {
            // The transform overrules the simulation if it differs from what was last recorded. If
            // writeBack() left (0, 5, 0) and a script sets (0, 9, 0), the body jumps there; if it
            // is untouched, the simulated pose stands.
            std::optional<Pose> teleport;
            if (d.movePosition || d.moveRotation)
                teleport = Pose{d.movePosition.value_or(cur.position), d.moveRotation.value_or(cur.rotation).normalized()};
            else if (!d.written || !(cur == d.lastWritten))
                teleport = cur;
            if (teleport) {
                btTransform t = teleport->bt();
                rb.setWorldTransform(t);
                rb.setInterpolationWorldTransform(t);
                rb.activate(true);
                if (d.inWorld) world_->updateSingleAabb(&rb);
                d.writeMove = d.movePosition || d.moveRotation;
                // Records the transform as it is now, not the target. After a requested move the
                // transform still holds the old pose, and a second sync() before the step would
                // otherwise see a difference and put the body back.
                d.lastWritten = cur;
                d.written = true;
            }
        }
        // A request is used once; left in place, it would pull the body back in each later sync.
        d.movePosition.reset();
        d.moveRotation.reset();
        // Solid colliders on child objects follow those objects.
        if (!d.direct && d.compound && !d.solids.empty()) {
            Pose bp = bodyPose(b);
            Quat inv = bp.rotation.inverse();
            bool changed = false;
            for (size_t i = 0; i < d.solids.size(); ++i) {
                Collider* c = d.solids[i];
                // A collider on the body's own object moves with the body, so its offset need not
                // be worked out again.
                if (c->gameObject() == b->gameObject()) continue;
                Pose cp = colliderPose(c);
                Pose rel{inv * (cp.position - bp.position), (inv * cp.rotation).normalized()};
                if (rel == data(c).childPose) continue;
                data(c).childPose = rel;
                // The last argument puts off the compound's box, which is computed once after the
                // loop instead of once per child.
                d.compound->updateChildTransform(static_cast<int>(i), rel.bt(), false);
                changed = true;
            }
            if (changed) {
                d.compound->recalculateLocalAabb();
                rb.activate(true);
                if (d.inWorld) world_->updateSingleAabb(&rb);
            }
        }
    }
    for (Collider* c : colliders_) {
        ColliderData& d = data(c);
        if (!d.object || !d.inWorld) continue;
        Pose p;
        if (d.body) {
            // A trigger on a body: where the body is about to be, at its offset from it.
            Pose bp = bodyPose(d.body), cp = colliderPose(c);
            // If the body's transform is at the origin, the trigger at (0, 1, 0) and a move to (3,
            // 0, 0) was asked for, the offset (0, 1, 0) puts the trigger at (3, 1, 0).
            Quat inv = bp.rotation.inverse();
            Pose rel{inv * (cp.position - bp.position), inv * cp.rotation};
            const btTransform& bt = data(d.body).rb->getWorldTransform();
            Quat br = fromBt(bt.getRotation());
            p = {fromBt(bt.getOrigin()) + br * rel.position, (br * rel.rotation).normalized()};
        } else {
            p = colliderPose(c);
        }
        // Objects that have not moved are left alone, so a still static collider does not wake
        // what rests on it in each sync.
        if (d.hasPose && p == d.lastPose) continue;
        d.lastPose = p;
        d.hasPose = true;
        d.object->setWorldTransform(p.bt());
        world_->updateSingleAabb(d.object.get());
        if (!c->isTrigger()) wakeTouching(d.object.get());
    }
}

// Bullet does not wake a sleeping body when its support moves or vanishes, so this does. It goes
// by the manifolds of the last collision pass, and so must run before o leaves the world.
void World::wakeTouching(const btCollisionObject* o) {
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // Null when the manifold does not involve o.
        const btCollisionObject* other = m->getBody0() == o ? m->getBody1() : (m->getBody1() == o ? m->getBody0() : nullptr);
        if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

bool World::pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Info {
        Rigidbody* body = nullptr;
        bool trigger = false;
        int layer = 0;
    };
    auto info = [](const btCollisionObject* o, Info& out) -> bool {
        if (o->getUserIndex() == kBodyTag) {
            auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
            const BodyData& d = data(rb);
            // A body without solid colliders has nothing to touch with; its triggers are objects
            // of their own and are judged separately.
            if (d.solids.empty()) return false;
            out.body = rb;
            out.layer = d.layer;
            return true;
        }
        if (o->getUserIndex() == kStandaloneTag) {
            auto* c = static_cast<Collider*>(o->getUserPointer());
            const ColliderData& d = data(c);
            out.body = d.body;
            out.trigger = c->isTrigger();
            out.layer = d.layer;
            return true;
        }
        return false;  // query objects
    };
    Info ia, ib;
    if (!info(a, ia) || !info(b, ib)) return false;
    // Parts of one body do not meet, so a trigger does not report the solid colliders of the body
    // it sits on.
    if (ia.body && ia.body == ib.body) return false;
    // Two solids without bodies are both static and can be skipped. With a trigger on either side
    // the pair still counts.
    if (!ia.body && !ib.body && !ia.trigger && !ib.trigger) return false;
    return matrix.collides(ia.layer, ib.layer);
}

Collider* World::resolve(const btCollisionObject* o, int child) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kStandaloneTag) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyTag) return nullptr;
    const BodyData& d = data(static_cast<const Rigidbody*>(o->getUserPointer()));
    if (d.solids.empty()) return nullptr;
    // With a single collider the index may mean something else, such as a triangle of a mesh, so
    // it is ignored. An index out of range, such as -1, gives the first collider.
    if (d.solids.size() == 1 || child < 0 || child >= static_cast<int>(d.solids.size())) return d.solids[0];
    return d.solids[static_cast<size_t>(child)];
}

// ---- the step --------------------------------------------------------------------------------

void World::step(float dt) {
    if (stepping_) {
        Log::warning("Physics: a step was asked for inside a physics callback and skipped");
        return;
    }
    // Stays set until the callbacks have returned, so a handler that asks for a step gets the
    // warning above and the lists being walked are not rebuilt under it.
    stepping_ = true;
    sync();
    for (Rigidbody* b : bodies_) {
        BodyData& d = data(b);
        btRigidBody& rb = *d.rb;
        // Kept for fillCollision(), which runs after the solver has already changed the
        // velocities. It is read ahead of the continue so that kinematic and sleeping bodies have
        // a current value too.
        d.preVelocity = fromBt(rb.getLinearVelocity());
        if (b->isKinematic() || !rb.isActive()) continue;
        // Drag 1 at a step of 0.02 scales the speed by 1 / 1.02, about 0.98. Dividing, unlike
        // subtracting, cannot turn the velocity round however large the drag.
        if (b->drag() > 0) rb.setLinearVelocity(rb.getLinearVelocity() * (1.0f / (1.0f + b->drag() * dt)));
        if (b->angularDrag() > 0) rb.setAngularVelocity(rb.getAngularVelocity() * (1.0f / (1.0f + b->angularDrag() * dt)));
    }
    static_cast<BounceWorld*>(world_.get())->step = dt;
    // With 0 substeps Bullet takes one step of exactly dt, without collecting leftover time or
    // interpolating.
    world_->stepSimulation(dt, 0, dt);
    // Transforms are written before the callbacks, so handlers see the bodies where the step left
    // them.
    writeBack();
    collect();
    dispatch();
    stepping_ = false;
}

void World::writeBack() {
    for (Rigidbody* b : bodies_) {
        BodyData& d = data(b);
        btRigidBody& rb = *d.rb;
        Transform* t = b->transform();
        if (b->isKinematic()) {
            // A kinematic body's transform is the source of its pose, except after a requested
            // move.
            if (d.writeMove) {
                const btTransform& bt = rb.getWorldTransform();
                t->setPosition(fromBt(bt.getOrigin()));
                t->setRotation(fromBt(bt.getRotation()));
                d.writeMove = false;
            }
            continue;
        }
        d.writeMove = false;
        // A sleeping body has not moved. One that was not recorded before goes on, so that
        // lastWritten gets a value.
        if (!rb.isActive() && d.written) continue;
        const btTransform& bt = rb.getWorldTransform();
        Pose p{fromBt(bt.getOrigin()), fromBt(bt.getRotation())};
        if (!(p == d.lastWritten)) {
            t->setPosition(p.position);
            t->setRotation(p.rotation);
            world_->updateSingleAabb(&rb);  // queries before the next step see it where it is
        }
        // Read back from the transform instead of storing p: passing through a parent's space can
        // change the last digits, and syncPoses() would take that for a move made by a script.
        d.lastWritten = bodyPose(b);
        d.written = true;
    }
}

// Works in three stages: filter Bullet's points and group them by collider pair, sort the groups
// by key, then merge them with the last step's pairs to tell enter, stay and exit apart.
void World::collect() {
    contacts_.clear();
    entries_.clear();
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // A contact caught before the surfaces meet (by the continuous sweep, or a gap the
        // step closes) holds that gap; the bodies met within the step when the solver pushed
        // on it (one bounced off the other or was struck by it).
        const bool predictive = static_cast<const BounceWorld*>(world_.get())->isPredictive(m);
        // A manifold may hold points of several compound children: group them by collider pair.
        scratchPoints_.clear();
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* c0 = resolve(o0, p.m_index0);
            Collider* c1 = resolve(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->isTrigger() || c1->isTrigger();
            // A met point counts whatever its distance, and its separation is capped at 0, so one
            // caught at a gap of 0.03 is reported as 0.
            const bool met = !trigger && p.getAppliedImpulse() > 0;
            // A gap of 0.005 counts as touching between solids but not for a trigger; a gap of
            // 0.02 counts for solids just when the solver pushed on it.
            if (!met && p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            // Bullet may list the two bodies in either order. Ordering by serial gives the pair
            // one key in all steps, and the stored normal always points towards a.
            bool zeroIsA = data(c0).serial < data(c1).serial;
            Collider* a = zeroIsA ? c0 : c1;
            Collider* b = zeroIsA ? c1 : c0;
            Vec3 nB = fromBt(p.m_normalWorldOnB);  // from body 1 towards body 0
            // The sweep's point is the centre of its sphere where it reached body 1: the contact
            // is on body 1's surface, a sphere radius back along the normal.
            RawContact rc{predictive ? fromBt(p.getPositionWorldOnB()) - nB * o0->getCcdSweptSphereRadius()
                                     : (fromBt(p.getPositionWorldOnA()) + fromBt(p.getPositionWorldOnB())) * 0.5f,
                          zeroIsA ? nB : -nB, met ? std::min(p.getDistance(), 0.0f) : p.getDistance()};
            scratchPoints_.push_back({{PairKey{data(a).serial, data(b).serial}, a, b, trigger, 0, 0}, rc});
        }
        // Brings points of the same pair together; being stable, it keeps their order within the
        // pair.
        std::stable_sort(scratchPoints_.begin(), scratchPoints_.end(),
                         [](const auto& x, const auto& y) { return x.first.key < y.first.key; });
        for (size_t k = 0; k < scratchPoints_.size(); ++k) {
            // A change of key starts a new entry. From empty lists, keys X, X, Y give one entry
            // with first 0 and count 2, then one with first 2 and count 1.
            if (k == 0 || !(scratchPoints_[k].first.key == scratchPoints_[k - 1].first.key)) {
                Entry e = scratchPoints_[k].first;
                e.first = static_cast<uint32_t>(contacts_.size());
                entries_.push_back(e);
            }
            contacts_.push_back(scratchPoints_[k].second);
            ++entries_.back().count;
        }
    }
    // The same pair can have entries from several manifolds. Sorting puts them side by side, so an
    // event can refer to them as one range.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });

    // Merge with the pairs of the last step into this step's events.
    events_.clear();
    nextPairs_.clear();
    size_t i = 0, j = 0;
    // Both lists are sorted by key, so one pass is enough. If the last step had pairs 1 and 2 and
    // this one has 2 and 3, the events are exit 1, stay 2, enter 3.
    while (i < entries_.size() || j < pairs_.size()) {
        if (i < entries_.size() && (j >= pairs_.size() || entries_[i].key < pairs_[j].key)) {
            size_t e = i;
            while (e < entries_.size() && entries_[e].key == entries_[i].key) ++e;
            const Entry& en = entries_[i];
            // Entries hold plain pointers, but events and pairs hold Refs, because a handler may
            // destroy a collider before its event is dispatched.
            events_.push_back({Kind::Enter, en.key, Ref<Collider>(en.a), Ref<Collider>(en.b), en.trigger,
                               static_cast<uint32_t>(i), static_cast<uint32_t>(e)});
            nextPairs_.push_back({en.key, events_.back().a, events_.back().b, en.trigger});
            i = e;
        } else if (j < pairs_.size() && (i >= entries_.size() || pairs_[j].key < entries_[i].key)) {
            const Pair& p = pairs_[j];
            events_.push_back({Kind::Exit, p.key, p.a, p.b, p.trigger, 0, 0});
            ++j;
        } else {
            size_t e = i;
            while (e < entries_.size() && entries_[e].key == entries_[i].key) ++e;
            const Entry& en = entries_[i];
            const Pair& p = pairs_[j];
            if (p.trigger != en.trigger) {
                // The pair changed kind (a collider became or stopped being a trigger).
                events_.push_back({Kind::Exit, p.key, p.a, p.b, p.trigger, 0, 0});
                events_.push_back({Kind::Enter, en.key, p.a, p.b, en.trigger, static_cast<uint32_t>(i),
                                   static_cast<uint32_t>(e)});
            } else {
                events_.push_back({Kind::Stay, en.key, p.a, p.b, en.trigger, static_cast<uint32_t>(i),
                                   static_cast<uint32_t>(e)});
            }
            nextPairs_.push_back({en.key, p.a, p.b, en.trigger});
            i = e;
            ++j;
        }
    }
    // The merge produced the new pairs in key order, which the binary search in dispatch() and the
    // next merge rely on. Swapping keeps both buffers for reuse.
    std::swap(pairs_, nextPairs_);
}

// A collider disabled by an earlier handler still exists but is no longer registered, so being
// alive is not enough.
bool World::valid(Collider* c) const {
    return c && data(c).registered && !c->destroyRequested() && !goingAway(c->gameObject());
}

// Fills the shared scratch_ from the side of self. Handlers get a reference to it, which the next
// call overwrites.
void World::fillCollision(Collider* self, Collider* other, const Event& e, bool selfIsA) {
    Collision& col = scratch_;
    col.collider = Ref<Collider>(other);
    Rigidbody* ob = data(other).body;
    Rigidbody* sb = data(self).body;
    col.rigidbody = Ref<Rigidbody>(ob);
    col.gameObject = Ref<GameObject>(other->gameObject());
    Vec3 ov = ob ? data(ob).preVelocity : Vec3{};
    Vec3 sv = sb ? data(sb).preVelocity : Vec3{};
    // With self falling at (0, -5, 0) on something static, this gives (0, 5, 0): the other's
    // motion as seen from self.
    col.relativeVelocity = ov - sv;
    col.contacts.clear();
    // Exit events carry the range 0 to 0, so their contact list stays empty.
    for (uint32_t k = e.firstEntry; k < e.endEntry; ++k) {
        const Entry& en = entries_[k];
        for (uint32_t q = 0; q < en.count; ++q) {
            const RawContact& rc = contacts_[en.first + q];
            // Stored normals point towards a; flipping them for b makes the normal point towards
            // self on both sides.
            col.contacts.push_back({rc.point, selfIsA ? rc.normal : -rc.normal, rc.separation, Ref<Collider>(self),
                                    Ref<Collider>(other)});
        }
    }
}

// Lists the receivers as Refs before one is called, since a handler may add or remove components
// while the list is being worked through.
bool World::gatherReceivers(Collider* self) {
    GameObject* g = self->gameObject();
    Rigidbody* b = data(self).body;
    GameObject* bg = b ? b->gameObject() : nullptr;
    receivers_.clear();
    auto take = [&](GameObject* o) {
        for (auto& c : o->components()) {
            Component* p = c.get();
            // The pair's own parts never listen (others get the call and ignore it).
            if (p == o->transform() || p == self || p == b) continue;
            receivers_.emplace_back(p);
        }
    };
    take(g);
    // A collider on the body's own object is taken once, so its components do not hear twice.
    if (bg && bg != g) take(bg);
    return !receivers_.empty();
}

// For triggers the collision argument is not read, so it may hold anything then.
void World::deliver(const Ref<Collider>& selfRef, const Ref<Collider>& otherRef, Kind kind, bool trigger,
                    const Collision* collision) {
    for (size_t i = 0; i < receivers_.size(); ++i) {
        // Fetched again for each receiver, as the one before may have destroyed either collider.
        Collider* other = otherRef.get();
        if (!other || !selfRef) break;
        Component* r = receivers_[i].get();
        if (!r || r->destroyRequested()) continue;
        GameObject* rg = r->gameObject();
        // An object switched off by an earlier handler gets no further calls.
        if (!rg || !rg->activeInHierarchy() || goingAway(rg)) continue;
        if (trigger) {
            switch (kind) {
                case Kind::Enter: r->onTriggerEnter(other); break;
                case Kind::Stay: r->onTriggerStay(other); break;
                case Kind::Exit: r->onTriggerExit(other); break;
            }
        } else {
            switch (kind) {
                case Kind::Enter: r->onCollisionEnter(*collision); break;
                case Kind::Stay: r->onCollisionStay(*collision); break;
                case Kind::Exit: r->onCollisionExit(*collision); break;
            }
        }
    }
}

void World::dispatch() {
    dropped_.clear();
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& e = events_[i];
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (e.kind == Kind::Exit) {
            // A destroyed collider ends its pairs without a callback.
            if (!a || !b || a->destroyRequested() || b->destroyRequested() || goingAway(a->gameObject()) ||
                goingAway(b->gameObject()))
                continue;
        } else if (!valid(a) || !valid(b)) {
            // Changed by an earlier handler of this step: the pair does not start (or goes on
            // to end in the next step).
            if (e.kind == Kind::Enter) dropped_.push_back(e.key);
            continue;
        }
        // Both sides hear of the pair, whatever the first side's handler changes.
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider>& self = side == 0 ? e.a : e.b;
            const Ref<Collider>& other = side == 0 ? e.b : e.a;
            // The handlers of the first side may have destroyed one of the two.
            if (!self || !other) break;
            if (!gatherReceivers(self.get())) continue;
            if (!e.trigger) fillCollision(self.get(), other.get(), e, side == 0);
            deliver(self, other, e.kind, e.trigger, &scratch_);
        }
    }
    // collect() has already listed these pairs as touching. Left there, the next step would report
    // a stay or an exit for a pair whose enter was not delivered; once erased, it can enter
    // afresh.
    for (const PairKey& k : dropped_) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), k, [](const Pair& p, const PairKey& key) { return p.key < key; });
        if (it != pairs_.end() && it->key == k) pairs_.erase(it);
    }
    // Let go of what the last collision referred to (keeping the buffer).
    scratch_.collider.reset();
    scratch_.rigidbody.reset();
    scratch_.gameObject.reset();
    scratch_.contacts.clear();
}

// ---- queries ---------------------------------------------------------------------------------

namespace {

// All objects share the same Bullet filter values, so layers and triggers are sorted out here, in
// the result callbacks.
bool accepts(const Collider* c, uint32_t mask, bool triggers) {
    if (!c || !World::data(c).registered) return false;
    if (c->isTrigger() && !triggers) return false;
    return (mask & LayerMask::of(c->gameObject()->layer())) != 0;
}

// A collider with several parts can be hit more than once. After sorting, its first hit is the
// nearest: hits on X at 5, Y at 3 and X at 2 become X at 2, Y at 3.
void keepNearest(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& h : hits) {
        bool seen = false;
        for (auto& o : out)
            if (o.collider == h.collider) seen = true;
        if (!seen) out.push_back(h);
    }
    hits.swap(out);
}

struct AllRay : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool triggers;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit>& out;
    AllRay(uint32_t m, bool t, btVector3 f, btVector3 e, float len, std::vector<RaycastHit>& o)
        : mask(m), triggers(t), from(f), to(e), length(len), out(o) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a plain shape in a compound, Bullet passes the child's index in this field. With no
        // local information, -1 leads resolve() to the first collider.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = World::resolve(r.m_collisionObject, child);
        if (!accepts(c, mask, triggers)) return m_closestHitFraction;
        // Some shapes report the normal in their own space, so it is turned into the world's.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        h.point = fromBt(from.lerp(to, r.m_hitFraction));
        h.normal = fromBt(n.safeNormalize());
        // The fraction runs from 0 to 1 along the segment: 0.25 of a length of 40 is a distance of
        // 10.
        h.distance = r.m_hitFraction * length;
        h.collider = Ref<Collider>(c);
        out.push_back(h);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking at everything along the ray
    }
};

struct AllSweep : btCollisionWorld::ConvexResultCallback {
    uint32_t mask;
    bool triggers;
    float length;
    std::vector<RaycastHit>& out;
    AllSweep(uint32_t m, bool t, float len, std::vector<RaycastHit>& o) : mask(m), triggers(t), length(len), out(o) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = World::resolve(r.m_hitCollisionObject, child);
        if (!accepts(c, mask, triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        // Despite its name, Bullet gives this point in world space for convex sweeps, so it needs
        // no transform.
        h.point = fromBt(r.m_hitPointLocal);
        h.normal = fromBt(n.safeNormalize());
        // How far the sphere's centre travels before it touches, not the distance from the origin
        // to the point.
        h.distance = r.m_hitFraction * length;
        h.collider = Ref<Collider>(c);
        out.push_back(h);
        // Returning the unchanged fraction keeps the sweep at full length, so colliders behind
        // this one are reported too.
        return m_closestHitFraction;
    }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    uint32_t mask;
    bool triggers;
    std::vector<Collider*> found;
    Overlaps(const btCollisionObject* s, uint32_t m, bool t) : self(s), mask(m), triggers(t) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet also reports points that are merely near; a negative distance means that the
        // shapes really overlap.
        if (cp.getDistance() >= 0) return 0;
        // The probe can come in as either object, so the other side is picked by address.
        bool firstIsSelf = w0->getCollisionObject() == self;
        const btCollisionObjectWrapper* w = firstIsSelf ? w1 : w0;
        Collider* c = static_cast<Collider*>(w->getCollisionShape()->getUserPointer());
        if (!c) c = World::resolve(w->getCollisionObject(), firstIsSelf ? i1 : i0);
        if (accepts(c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

void World::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, QueryTriggerInteraction q,
                    std::vector<RaycastHit>& out) {
    // Cleared before the checks, so a refused query gives an empty list and not the hits of an
    // earlier one.
    out.clear();
    Vec3 dir = direction.normalized();
    // Written as a negation so that a distance that is not a number is refused too.
    if (dir.sqrLength() == 0 || !(maxDistance > 0)) return;
    // Queries see changes made since the last step, not just the state the step left.
    sync();
    float len = std::min(maxDistance, kMaxQueryDistance);
    bool triggers = q == QueryTriggerInteraction::UseGlobal ? hitTriggers : q == QueryTriggerInteraction::Collide;
    btVector3 from = toBt(origin), to = toBt(origin + dir * len);
    AllRay cb(mask, triggers, from, to, len, out);
    // Selects Bullet's GJK cast for rays against convex shapes in place of its default subsimplex
    // cast.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_->rayTest(from, to, cb);
    keepNearest(out);
}

void World::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t mask,
                       QueryTriggerInteraction q, std::vector<RaycastHit>& out) {
    out.clear();
    Vec3 dir = direction.normalized();
    // Unlike raycast(), a distance of 0 is accepted; it then reports just what the sphere overlaps
    // at its start.
    if (dir.sqrLength() == 0 || !(radius > 0) || maxDistance < 0) return;
    sync();
    float len = std::min(maxDistance, kMaxQueryDistance);
    bool triggers = q == QueryTriggerInteraction::UseGlobal ? hitTriggers : q == QueryTriggerInteraction::Collide;
    btSphereShape sphere(radius);

    // What the sphere overlaps where it starts.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose{origin, Quat{}}.bt());
    Overlaps start(&probe, mask, triggers);
    world_->contactTest(&probe, start);
    std::vector<RaycastHit> swept;
    if (len > 0) {
        AllSweep cb(mask, triggers, len, swept);
        world_->convexSweepTest(&sphere, Pose{origin, Quat{}}.bt(), Pose{origin + dir * len, Quat{}}.bt(), cb);
        keepNearest(swept);
    }
    std::vector<RaycastHit> first;
    // Nothing was travelled before these hits, so point and distance keep the defaults of
    // RaycastHit and the normal faces back along the cast.
    for (Collider* c : start.found) {
        RaycastHit h;
        h.normal = -dir;
        h.collider = Ref<Collider>(c);
        first.push_back(h);
    }
    // Overlapping colliders in registration order, then the swept ones nearest first.
    std::stable_sort(first.begin(), first.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return data(x.collider.get()).serial < data(y.collider.get()).serial;
    });
    out = std::move(first);
    // A collider found both at the start and by the sweep keeps its overlap entry, so each
    // collider appears once.
    for (auto& h : swept) {
        bool seen = false;
        for (auto& o : out)
            if (o.collider == h.collider) seen = true;
        if (!seen) out.push_back(h);
    }
}

}  // namespace engine::physics3d
