#pragma once
// Internal to the 3D physics module: the Bullet world behind Physics, Rigidbody and Collider.
//
// Each fixed step: apply pending changes (rebuilt shapes, bodies that changed kind, layers),
// read the poses of kinematic bodies and of moved static colliders from their transforms,
// step Bullet once, write the dynamic bodies' poses into their transforms, then collect the
// touching pairs from Bullet's contact manifolds and dispatch enter / stay / exit. Bullet's
// broadphase filter decides which pairs are looked at: layer matrix, never two parts of one
// body, never two solid colliders without a body; kinematic and static pairs are kept, so that
// kinematic bodies and colliders moved by their transforms raise events too.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine::physics3d {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
    btTransform bt() const { return btTransform(toBt(rotation), toBt(position)); }
};

// A collider's shape as its subclass builds it.
struct ShapeParts {
    bool convex = true;  // a mesh must become convex (it sits on a dynamic body)
    std::unique_ptr<btTriangleMesh> mesh;  // the triangles a non-convex mesh shape refers to
    std::unique_ptr<btCollisionShape> shape;  // (declared last: goes before the mesh)
};

// Tags in btCollisionObject::getUserIndex().
constexpr int kStandaloneTag = 1;  // user pointer: the Collider
constexpr int kBodyTag = 2;        // user pointer: the Rigidbody

struct ColliderData {
    uint64_t serial = 0;      // identity in pair keys (stable while the collider lives)
    bool registered = false;  // enabled and active: in the simulation
    bool dirty = true;        // shape or role to rebuild in the next sync
    bool refresh = false;     // re-insert into the broadphase (layer changed)
    ShapeParts parts;
    Vec3 builtScale{0, 0, 0};
    Rigidbody* body = nullptr;  // the registered body it belongs to
    bool solidChild = false;    // part of body's shape (else it has an object of its own)
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    Pose lastPose;
    bool hasPose = false;
    Pose childPose;  // pose relative to the body, as a compound child
    int layer = 0;
};

struct BodyData {
    bool registered = false;
    bool dirty = true;
    bool refresh = false;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> solids;  // in shape child order
    bool direct = false;            // rb uses solids[0]'s shape without a compound
    bool inWorld = false;
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
    bool writeMove = false;  // a kinematic move to write into the transform after the step
    Pose lastWritten;
    bool written = false;
    Vec3 preVelocity;  // velocity before the step (relative velocities of contacts)
    int layer = 0;
};

class World {
public:
    // The world, created on first use (the engine's fixed-step and shutdown hooks with it).
    static World& get();
    // The world if it exists.
    static World* existing();

    void add(Collider* c);
    void remove(Collider* c);
    void add(Rigidbody* b);
    void remove(Rigidbody* b);
    void markDirty(Collider* c);
    void markDirty(Rigidbody* b);

    // Applies pending changes and moved transforms.
    void sync();
    void step(float dt);

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);
    bool hitTriggers = true;
    CollisionMatrix matrix;

    // Every hit along the segment, nearest first, one per collider.
    void raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, QueryTriggerInteraction q,
                 std::vector<RaycastHit>& out);
    void sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t mask,
                    QueryTriggerInteraction q, std::vector<RaycastHit>& out);

    // The collider a contact or hit refers to (child: the compound child index, or -1).
    static Collider* resolve(const btCollisionObject* o, int child);
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;

    const std::vector<Collider*>& colliders() const { return colliders_; }

    static ColliderData& data(Collider* c) { return *c->data_; }
    static const ColliderData& data(const Collider* c) { return *c->data_; }
    static BodyData& data(Rigidbody* b) { return *b->data_; }
    static const BodyData& data(const Rigidbody* b) { return *b->data_; }

    ~World();

private:
    World();
    static void shutdown();
    friend struct WorldHooks;

    struct PairKey {
        uint64_t a = 0, b = 0;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Entry {  // one manifold's share of a touching pair
        PairKey key;
        Collider* a;
        Collider* b;
        bool trigger;
        uint32_t first, count;  // range in contacts_
    };
    struct Pair {
        PairKey key;
        Ref<Collider> a, b;
        bool trigger;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        PairKey key;
        Ref<Collider> a, b;
        bool trigger;
        uint32_t firstEntry, endEntry;
    };

    Rigidbody* findBody(Collider* c) const;
    void rebuildBody(Rigidbody* b);
    void detachBody(Rigidbody* b);
    void takeOut(ColliderData& d);  // out of Bullet's world (its own object)
    void setupObject(Collider* c);
    void buildShape(Collider* c);
    void syncPoses();
    void writeBack();
    void collect();
    void dispatch();
    // The components of self's object (and its body's) that may hear of a pair; false if none.
    bool gatherReceivers(Collider* self);
    void deliver(const Ref<Collider>& self, const Ref<Collider>& other, Kind kind, bool trigger, const Collision* collision);
    void fillCollision(Collider* self, Collider* other, const Event& e, bool selfIsA);
    void wakeTouching(const btCollisionObject* o);
    bool valid(Collider* c) const;
    void refreshObject(btCollisionObject* o);
    static Pose bodyPose(const Rigidbody* b);
    static Pose colliderPose(const Collider* c);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;  // registered, in registration order
    std::vector<Rigidbody*> bodies_;
    uint64_t nextSerial_ = 1;
    bool anyDirty_ = false;
    bool resolveAll_ = false;
    unsigned matrixVersion_ = 0;
    Vec3 gravity_{0, -9.81f, 0};
    bool stepping_ = false;

    struct RawContact {
        Vec3 point, normal;  // normal towards pair side a
        float separation;
    };
    std::vector<RawContact> contacts_;  // this step's contact points
    std::vector<std::pair<Entry, RawContact>> scratchPoints_;
    std::vector<Entry> entries_;
    std::vector<Pair> pairs_;  // touching after the last step, sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<Event> events_;
    std::vector<PairKey> dropped_;
    std::vector<Ref<Component>> receivers_;
    Collision scratch_;
};

}  // namespace engine::physics3d
