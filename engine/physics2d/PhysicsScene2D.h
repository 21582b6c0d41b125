#pragma once
// One scene's 2D world: the Box2D world, its bodies and colliders, and the contact pairs
// of the last step. Physics2D makes one per scene on demand and steps them all; games
// reach it through Physics2D::physicsScene() (for its gravity) and otherwise never need it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Collision2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
class b2Contact;
struct b2WorldManifold;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Scene;

class PhysicsScene2D {
public:
    explicit PhysicsScene2D(Scene* scene);
    ~PhysicsScene2D();
    PhysicsScene2D(const PhysicsScene2D&) = delete;
    PhysicsScene2D& operator=(const PhysicsScene2D&) = delete;

    Scene* scene() const { return scene_.get(); }
    Vec2 gravity() const;
    void setGravity(Vec2 g);
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    // Touching pairs as of the last step.
    size_t contactPairCount() const { return pairs_.size(); }
    // Whether nothing lives in it any more and its scene is gone.
    bool disposable() const { return !scene_ && colliders_.empty() && bodies_.empty(); }

    // --- Engine side ------------------------------------------------------------------
    b2World& world() { return *world_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    void step(float dt);
    // Brings bodies and shapes up to date with their transforms.
    void sync();

    void addBody(Rigidbody2D* rb);
    void removeBody(Rigidbody2D* rb);
    void attach(Collider2D* c);
    // Takes the collider out of the world; its contacts end, with exits to the sides that
    // can still hear when notify is set (not from a destructor).
    void detach(Collider2D* c, bool notify);
    // Rebuilds a collider's fixtures (shape, offset, scale or body changed).
    void rebuild(Collider2D* c);
    void refilter(Collider2D* c);
    // Takes a collider's fixtures (and its own static body) out; it stays a member.
    void dropFixtures(Collider2D* c);
    // Brings one collider (and its body) up to date with its transform.
    void syncOne(Collider2D* c);
    bool touching(const Collider2D* a, const Collider2D* b) const;
    bool touchingLayers(const Collider2D* c, uint32_t mask) const;

private:
    struct Pair {
        uint64_t a = 0, b = 0;         // collider ids, a < b
        Collider2D* ca = nullptr;
        Collider2D* cb = nullptr;
        bool trigger = false;
    };
    struct Found {                     // one touching fixture pair, before merging
        Pair pair;
        int firstPoint = 0, pointCount = 0;
        Vec2 relVel;                   // velocity of b relative to a
    };
    struct Point {                     // contact point, normal from a to b
        Vec2 point, normal;
        float separation = 0, normalImpulse = 0;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Pair pair;
        int firstPoint = 0, pointCount = 0;
        Vec2 relVel;
    };

    void syncBody(Rigidbody2D* rb);
    void syncCollider(Collider2D* c);
    void writeBack(Rigidbody2D* rb);
    void collect();
    void collectFromWorld();
    void overlapPass();
    void addFound(Collider2D* a, Collider2D* b, bool trigger, const b2WorldManifold* wm, int count,
                  const float* impulses);
    void diff();
    void dispatch();
    void deliver(const Event& e, bool sideA);
    void callAll(GameObject* go, const Event& e, Collider2D* self, uint64_t selfId, Collider2D* other,
                 uint64_t otherId);
    bool colliderAlive(const Collider2D* c, uint64_t id) const;
    // Removes a member in O(1) (the last one takes its place and index).
    template <class T>
    static void swapRemove(std::vector<T*>& v, T* x) {
        size_t i = static_cast<size_t>(x->worldIndex_);
        if (i < v.size() && v[i] == x) {
            v[i] = v.back();
            v[i]->worldIndex_ = static_cast<int>(i);
            v.pop_back();
        }
        x->worldIndex_ = -1;
    }

    Ref<Scene> scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<class ContactFilter2D> filter_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Pair> pairs_;          // touching after the last step, sorted by (a, b)
    std::vector<Found> found_;
    std::vector<Point> foundPoints_;
    std::vector<Pair> current_;
    std::vector<Event> merged_, exits_, enters_, stays_;
    std::vector<Event> events_;        // to dispatch (handlers may append exits)
    std::vector<Point> eventPoints_;
    Collision2D scratch_;
    unsigned matrixVersion_ = 0;
    bool dispatching_ = false;
    uint64_t deathsAtDispatch_ = 0;
};

} // namespace engine
