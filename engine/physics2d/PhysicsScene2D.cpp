/*
 * Runs one Box2D world and keeps it in line with the scene's transforms. A step has a fixed order:
 * sync pushes moved transforms into the world, requested moves become velocities, Box2D solves,
 * writeBack copies poses out to the transforms, and collect, diff and dispatch turn touching pairs
 * into callbacks. The seen fields hold what was last read from a transform and the wrote fields
 * the last pose exchanged with the body, which keeps the two directions from echoing each other.
 * pairs_ stays sorted by collider ids with the smaller id first; diff and touching depend on that.
 */
#include "engine/physics2d/PhysicsScene2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Geometry2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DInternal.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace engine {

using namespace physics2d;

// Box2D asks it whether two fixtures may touch: the layer matrix decides.
class ContactFilter2D : public b2ContactFilter {
public:
    // Reads the cached layer_, so a new layer counts only after refilter or rebuild has stored it.
    // Two fixtures of the same collider are refused.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = colliderOf(a);
        Collider2D* cb = colliderOf(b);
        if (!ca || !cb || ca == cb) return false;
        return state().matrix.collides(ca->layer_, cb->layer_);
    }
};

namespace {

constexpr float kWeld = 0.5f * b2_linearSlop;
// Polygon hulls below this area and circles at or below the radius that follows get no fixture.
constexpr float kMinArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;
// Caps the points merged from all fixture pairs of two colliders: four contacts with two points
// each fill it.
constexpr size_t kMaxPointsPerPair = 8;

bool samePair(const uint64_t a0, const uint64_t b0, const uint64_t a1, const uint64_t b1) { return a0 == a1 && b0 == b1; }
// Orders by the first id, then the second: (1, 9) comes before (2, 3). The found pairs, pairs_ and
// the lookup in touching must share this order.
bool pairLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) { return a0 < a1 || (a0 == a1 && b0 < b1); }

Vec2 bodyVelocity(const Collider2D* c) {
    // A collider without a rigidbody counts as standing still, even when its transform is being
    // moved.
    Rigidbody2D* rb = c->attachedRigidbody();
    return rb ? rb->velocity() : Vec2{};
}

// A rotation by -angle, then the offset: world to a body's frame.
Vec2 toBodyFrame(Vec2 world, Vec2 bodyPos, float bodyAngle) {
    // With the body at (1, 0) turned by 90 degrees, the world point (1, 2) gives d = (0, 2), c =
    // 0, s = 1 and so (2, 0) in the body's frame.
    float c = std::cos(bodyAngle), s = std::sin(bodyAngle);
    Vec2 d = world - bodyPos;
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

// The manifold of two fixtures' children, normal from a to b; false where the shapes do not touch
// or Box2D has no collision for the pair (two edges).
bool manifoldOf(const b2Fixture* fa, int ia, const b2Fixture* fb, int ib, b2WorldManifold& wm, int& count) {
    const b2Shape* sa = fa->GetShape();
    const b2Shape* sb = fb->GetShape();
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    auto rank = [](b2Shape::Type t) {  // the first argument of Box2D's collide functions
        switch (t) {
        case b2Shape::e_edge:
        case b2Shape::e_chain: return 2;
        case b2Shape::e_polygon: return 1;
        default: return 0;
        }
    };
    // Box2D's collide functions take edge before polygon before circle. For a circle a and a
    // polygon b the ranks are 0 and 1, so the two trade places and the polygon goes in first.
    bool swap = rank(sa->GetType()) < rank(sb->GetType());
    const b2Shape* s1 = swap ? sb : sa;
    const b2Shape* s2 = swap ? sa : sb;
    const b2Transform& x1 = swap ? xb : xa;
    const b2Transform& x2 = swap ? xa : xb;
    int i1 = swap ? ib : ia;
    b2Manifold m;
    m.pointCount = 0;
    b2EdgeShape edge;
    const b2EdgeShape* e1 = nullptr;
    if (s1->GetType() == b2Shape::e_chain) {
        // A chain is collided one child at a time; the child is copied into the local edge, which
        // must outlive the collide call below.
        static_cast<const b2ChainShape*>(s1)->GetChildEdge(&edge, i1);
        e1 = &edge;
    } else if (s1->GetType() == b2Shape::e_edge) {
        e1 = static_cast<const b2EdgeShape*>(s1);
    }
    b2Shape::Type t2 = s2->GetType();
    if (e1) {
        if (t2 == b2Shape::e_circle) b2CollideEdgeAndCircle(&m, e1, x1, static_cast<const b2CircleShape*>(s2), x2);
        else if (t2 == b2Shape::e_polygon) b2CollideEdgeAndPolygon(&m, e1, x1, static_cast<const b2PolygonShape*>(s2), x2);
        else return false;
    } else if (s1->GetType() == b2Shape::e_polygon) {
        if (t2 == b2Shape::e_circle) b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
        else b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(s1), x1, static_cast<const b2PolygonShape*>(s2), x2);
    } else {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
    }
    // Initialize needs at least one point to work out a normal.
    if (m.pointCount <= 0) return false;
    wm.Initialize(&m, x1, s1->m_radius, x2, s2->m_radius);
    // The manifold's normal runs from s1 to s2, which is from b to a after a swap; negating it
    // restores the promised direction.
    if (swap) wm.normal = -wm.normal;
    count = m.pointCount;
    return true;
}

} // namespace

PhysicsScene2D::PhysicsScene2D(Scene* scene)
    : scene_(scene), world_(std::make_unique<b2World>(toB2(Physics2D::kDefaultGravity))),
      filter_(std::make_unique<ContactFilter2D>()) {
    // Box2D keeps just the pointer, so filter_ has to exist for as long as the world steps.
    world_->SetContactFilter(filter_.get());
    // The filter reads the current matrix from the start, so the first sync has nothing to
    // refilter until the matrix changes again.
    matrixVersion_ = state().matrix.version();
}

PhysicsScene2D::~PhysicsScene2D() {
    // Whatever still points here lets go first (normally nothing: worlds go when empty).
    for (Collider2D* c : colliders_) {
        // The Box2D objects themselves are freed along with the b2World; here the colliders and
        // bodies only drop pointers that would otherwise dangle.
        c->world_ = nullptr;
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->worldIndex_ = -1;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->worldIndex_ = -1;
    }
}

Vec2 PhysicsScene2D::gravity() const { return toVec(world_->GetGravity()); }

void PhysicsScene2D::setGravity(Vec2 g) {
    world_->SetGravity(toB2(g));
    // Sleeping bodies are skipped by the solver and would hang where they are under the new
    // gravity.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// --- Membership ------------------------------------------------------------------------

void PhysicsScene2D::addBody(Rigidbody2D* rb) {
    // Guards against adding twice to this world. A body that belongs to another world must be
    // removed there first, as its old entry is not touched here.
    if (rb->world_ == this) return;
    rb->world_ = this;
    rb->worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(rb);
    // A body that is not simulated is still a member of bodies_, but has no b2Body; the other
    // methods therefore test body_ for null.
    if (rb->simulated_) rb->createBody();
}

void PhysicsScene2D::removeBody(Rigidbody2D* rb) {
    if (rb->world_ != this) return;
    rb->destroyBody();
    swapRemove(bodies_, rb);
    rb->world_ = nullptr;
}

void PhysicsScene2D::dropFixtures(Collider2D* c) {
    // The fixtures sit either on the collider's own static body or on its rigidbody's b2Body. b is
    // null when that rigidbody has no b2Body, and then there is only the list to clear.
    b2Body* b = c->ownBody_ ? c->ownBody_ : (c->body_ ? c->body_->body_ : nullptr);
    if (b)
        for (b2Fixture* f : c->fixtures_) b->DestroyFixture(f);
    c->fixtures_.clear();
    if (c->ownBody_) {
        // Comes after the fixtures are destroyed: DestroyBody frees whatever fixtures are left,
        // and their pointers would then be destroyed a second time.
        world_->DestroyBody(c->ownBody_);
        c->ownBody_ = nullptr;
    }
    // The link and the count are updated before applyMass, so the mass is worked out without this
    // collider.
    if (Rigidbody2D* rb = c->body_) {
        c->body_ = nullptr;
        --rb->colliderCount_;
        rb->applyMass();
    }
}

void PhysicsScene2D::attach(Collider2D* c) {
    if (c->world_) return;
    c->world_ = this;
    c->worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    // Until a step has run with the collider, moving it is mere placement: syncCollider sets
    // moved_ only when stepped_ is true.
    c->stepped_ = false;
    c->moved_ = false;
    rebuild(c);
}

void PhysicsScene2D::detach(Collider2D* c, bool notify) {
    if (c->world_ != this) return;
    // Its pairs end now; the sides that can still hear are told after the current callback.
    bool any = false;
    for (const Pair& p : pairs_) {
        if (p.ca != c && p.cb != c) continue;
        any = true;
        if (notify) events_.push_back({Kind::Exit, p, 0, 0, {}});
    }
    // remove_if keeps the order of the remaining pairs, so pairs_ stays sorted for diff and
    // touching.
    if (any) pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [c](const Pair& p) { return p.ca == c || p.cb == c; }),
                          pairs_.end());
    dropFixtures(c);
    swapRemove(colliders_, c);
    // Cleared before dispatch runs, so that a handler can attach the collider again; attach
    // ignores one that still has a world.
    c->world_ = nullptr;
    // Inside a dispatch the queued exits are left to the loop already running. Without notify the
    // pairs vanish and no exit is raised.
    if (notify && any && !dispatching_) dispatch();
}

void PhysicsScene2D::rebuild(Collider2D* c) {
    dropFixtures(c);
    GameObject* go = c->gameObject();
    Transform* t = c->transform();
    // The layer and stamps are stored ahead of the early returns below, so a collider that ends up
    // without fixtures is not rebuilt again on every sync.
    c->layer_ = go->layer();
    c->seenLineage_ = lineageStamp(t);
    c->seenChain_ = chainStamp(t);
    c->seenScale_ = t->lossyScale();

    Rigidbody2D* rb = findBody(go);
    b2Body* target = nullptr;
    Transform* bodyT = t;
    if (rb) {
        if (rb->world_ != this) {
            // A body of another scene's world cannot carry it: it stays out until it moves.
            return;
        }
        c->body_ = rb;
        // Counted even when the rigidbody has no b2Body; dropFixtures takes the count back through
        // c->body_.
        ++rb->colliderCount_;
        target = rb->body_;  // none while the body is not simulated
        bodyT = rb->transform();
    } else {
        // Without a rigidbody the collider gets a static body of its own, placed at its transform.
        // Moving the object then needs just a SetTransform, with no new fixtures.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(position2(t));
        def.angle = angleOf(t);
        c->ownBody_ = world_->CreateBody(&def);
        c->seenPos_ = position2(t);
        c->seenAngle_ = angleOf(t);
        target = c->ownBody_;
    }
    Vec2 bodyPos = position2(bodyT);
    float bodyAngle = angleOf(bodyT);
    // The pose relative to the rigidbody, which syncCollider compares later to notice a child
    // moving against its body.
    c->seenRelPos_ = rb ? rb->transform()->inverseTransformPoint(t->position()) : Vec3{};
    c->seenRelAngle_ = angleOf(t) - bodyAngle;
    if (!target) return;

    Vec3 s = c->seenScale_;
    std::vector<ColliderShape2D> shapes;
    // describe gets the scale without its sign. Mirroring still reaches the points, because toBody
    // passes them through the full transform.
    c->describe(shapes, {std::fabs(s.x), std::fabs(s.y)});
    // Goes from local to world and on into the body's frame, which bakes offset, rotation and
    // scale into the shape. This is why a change of scale or relative pose calls for a rebuild.
    auto toBody = [&](Vec2 local) { return toBodyFrame(t->transformPoint(Vec3(local)).xy(), bodyPos, bodyAngle); };

    b2FixtureDef fd;
    fd.density = 1;
    fd.friction = 0.4f;
    fd.restitution = 0;
    fd.isSensor = c->isTrigger_;
    // colliderOf reads this back from a fixture; the filter, the contact walk and the overlap pass
    // rely on it.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    for (const ColliderShape2D& sh : shapes) {
        switch (sh.kind) {
        case ColliderShape2D::Kind::Circle: {
            // Written as a negated comparison so that NaN is refused too; isfinite then refuses
            // infinity. The break skips this shape and the loop goes on with the next.
            if (!(sh.radius > kMinRadius) || !std::isfinite(sh.radius)) break;
            b2CircleShape circle;
            circle.m_p = toB2(toBody(sh.center));
            circle.m_radius = sh.radius;
            fd.shape = &circle;
            // CreateFixture clones the shape, so the local one may go out of scope.
            c->fixtures_.push_back(target->CreateFixture(&fd));
            break;
        }
        case ColliderShape2D::Kind::Polygon: {
            std::vector<Vec2> pts;
            pts.reserve(sh.points.size());
            for (Vec2 p : sh.points) pts.push_back(toBody(p));
            std::vector<Vec2> hull = geometry2d::convexHull(std::move(pts), kWeld);
            // A polygon needs at least three points, and v below has room for
            // b2_maxPolygonVertices. Anything outside that range, or with hardly any area, is left
            // out.
            if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || geometry2d::signedArea(hull) < kMinArea) break;
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < hull.size(); ++i) v[i] = toB2(hull[i]);
            b2PolygonShape poly;
            poly.Set(v, static_cast<int32>(hull.size()));
            fd.shape = &poly;
            c->fixtures_.push_back(target->CreateFixture(&fd));
            break;
        }
        case ColliderShape2D::Kind::Edges: {
            // n points give up to n - 1 edges. Writing i + 1 < size, not i < size - 1, keeps an
            // empty list from wrapping the unsigned count.
            for (size_t i = 0; i + 1 < sh.points.size(); ++i) {
                Vec2 a = toBody(sh.points[i]), b = toBody(sh.points[i + 1]);
                // Segments no longer than the linear slop are skipped as degenerate. Both sides
                // are squared, which saves the root.
                if ((b - a).sqrLength() <= b2_linearSlop * b2_linearSlop) continue;
                b2EdgeShape e;
                e.SetTwoSided(toB2(a), toB2(b));
                fd.shape = &e;
                c->fixtures_.push_back(target->CreateFixture(&fd));
            }
            break;
        }
        }
    }
    // Runs after the loop so that the mass takes in all the new fixtures.
    if (rb) rb->applyMass();
}

void PhysicsScene2D::refilter(Collider2D* c) {
    // Must be stored before Refilter, since the contact filter reads layer_. Refilter only flags
    // the contacts; Box2D judges them again in its next step.
    c->layer_ = c->gameObject()->layer();
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// --- Sync with the transforms ------------------------------------------------------------

void PhysicsScene2D::syncBody(Rigidbody2D* rb) {
    if (!rb->body_) return;
    Transform* t = rb->transform();
    uint64_t stamp = chainStamp(t);
    // Cheap way out: an equal stamp means that neither this transform nor a parent has changed.
    if (stamp == rb->seenChain_) return;
    rb->seenChain_ = stamp;
    Vec2 p = position2(t);
    float a = angleOf(t);
    // The stamp also changes for a move in z or a change of scale, which leave the planar pose
    // alone and should not wake the body.
    if (p == rb->seenPos_ && a == rb->seenAngle_) return;
    rb->body_->SetTransform(toB2(p), a);
    rb->body_->SetAwake(true);
    // Recorded as already exchanged, so writeBack does not write the same pose back to the
    // transform unless the step moves the body.
    rb->wrotePos_ = p;
    rb->wroteAngle_ = a;
    // Box2D makes no contacts between static and kinematic bodies; the flag puts the body's
    // colliders into overlapPass.
    if (rb->stepped_ && rb->type_ == RigidbodyType2D::Static) rb->moved_ = true;
    rb->seenPos_ = p;
    rb->seenAngle_ = a;
}

void PhysicsScene2D::syncCollider(Collider2D* c) {
    GameObject* go = c->gameObject();
    Transform* t = c->transform();
    if (lineageStamp(t) != c->seenLineage_) {
        rebuild(c);  // it or a parent moved under another parent: maybe another body
        return;
    }
    if (go->layer() != c->layer_) refilter(c);
    uint64_t stamp = chainStamp(t);
    if (stamp == c->seenChain_) return;
    c->seenChain_ = stamp;
    // Scale is part of the fixture geometry, so it cannot be followed by moving the body.
    if (t->lossyScale() != c->seenScale_) {
        rebuild(c);
        return;
    }
    if (c->ownBody_) {
        Vec2 p = position2(t);
        float a = angleOf(t);
        if (p == c->seenPos_ && a == c->seenAngle_) return;
        c->ownBody_->SetTransform(toB2(p), a);
        // Makes the collider a candidate in overlapPass, which finds pairs that Box2D does not
        // report for static bodies.
        if (c->stepped_) c->moved_ = true;
        c->seenPos_ = p;
        c->seenAngle_ = a;
    } else if (Rigidbody2D* rb = c->body_; rb && rb->gameObject() != go) {
        // On a child of its body: rebuilt when it moved against the body.
        Vec3 rel = rb->transform()->inverseTransformPoint(t->position());
        float relAngle = angleOf(t) - angleOf(rb->transform());
        // The first limit is a squared length, so 1e-12 stands for a shift of 1e-6 units. The
        // slack absorbs rounding: the child's stamp changes whenever its body moves, and an exact
        // comparison could rebuild it each time.
        if ((rel - c->seenRelPos_).sqrLength() > 1e-12f || std::fabs(relAngle - c->seenRelAngle_) > 1e-6f) rebuild(c);
    }
}

void PhysicsScene2D::sync() {
    if (matrixVersion_ != state().matrix.version()) {
        // Refiltering all colliders is costly, so it is done once per change of the matrix.
        matrixVersion_ = state().matrix.version();
        for (Collider2D* c : colliders_) refilter(c);
    }
    // Bodies go first: rebuild places fixtures in the frame of the rigidbody's transform, so the
    // b2Body should already stand there.
    for (size_t i = 0; i < bodies_.size(); ++i) syncBody(bodies_[i]);
    // Rebuilds never add or remove colliders, so indexing stays valid.
    for (size_t i = 0; i < colliders_.size(); ++i) syncCollider(colliders_[i]);
}

void PhysicsScene2D::syncOne(Collider2D* c) {
    if (c->world_ != this) return;
    // Same order as in sync, for a single collider. A changed collision matrix is not looked at
    // here.
    if (c->body_) syncBody(c->body_);
    syncCollider(c);
}

void PhysicsScene2D::writeBack(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (!b) return;
    if (rb->hasMove_ || rb->hasMoveRotation_) {
        // Box2D caps a step's travel: a long move still ends where it was asked to.
        b2Vec2 p = rb->hasMove_ ? toB2(rb->movePos_) : b->GetPosition();
        float a = rb->hasMoveRotation_ ? rb->moveAngle_ * kDeg2Rad : b->GetAngle();
        if (rb->type_ == RigidbodyType2D::Kinematic && (p != b->GetPosition() || a != b->GetAngle())) b->SetTransform(p, a);
    }
    // The velocity set by step served only to cover the distance; putting the saved one back keeps
    // the body from flying on after the move.
    if (rb->hasMove_) {
        b->SetLinearVelocity(toB2(rb->savedVelocity_));
        rb->hasMove_ = false;
    }
    if (rb->hasMoveRotation_) {
        b->SetAngularVelocity(rb->savedAngular_);
        rb->hasMoveRotation_ = false;
    }
    unsigned frozen = rb->constraints_ & RigidbodyConstraints2D::FreezePosition;
    // Comes after the move, so a frozen axis wins over a requested one. It returns to its position
    // from before the solve, which also undoes any push by contacts.
    if (frozen && rb->type_ != RigidbodyType2D::Static) {
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (frozen & RigidbodyConstraints2D::FreezePositionX) { p.x = rb->frozenPos_.x; v.x = 0; }
        if (frozen & RigidbodyConstraints2D::FreezePositionY) { p.y = rb->frozenPos_.y; v.y = 0; }
        if (p.x != b->GetPosition().x || p.y != b->GetPosition().y) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
    // Set ahead of the early return so that static bodies get it too; syncBody needs it to tell a
    // move from the first placement.
    rb->stepped_ = true;
    if (rb->type_ == RigidbodyType2D::Static || !b->IsAwake()) return;
    Transform* t = rb->transform();
    Vec2 p = toVec(b->GetPosition());
    float a = b->GetAngle();
    // An unchanged pose is not written, which spares the transform and its children a new version
    // and the checks that would follow.
    if (p == rb->wrotePos_ && a == rb->wroteAngle_) return;
    rb->wrotePos_ = p;
    rb->wroteAngle_ = a;
    setPose(t, p, a);
    // Read back from the transform, not taken from p and a: going through the parents can round
    // the values. Otherwise the next syncBody would take the difference for a move, reset the body
    // and wake it.
    rb->seenPos_ = position2(t);
    rb->seenAngle_ = angleOf(t);
    rb->seenChain_ = chainStamp(t);
}

// --- The step -----------------------------------------------------------------------------

void PhysicsScene2D::step(float dt) {
    sync();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // dt is a divisor below, so a zero step must not get there.
        if (!b || dt <= 0 || rb->type_ == RigidbodyType2D::Static) continue;
        if (rb->hasMove_) {
            rb->savedVelocity_ = toVec(b->GetLinearVelocity());
            // The velocity that covers the distance in one step: from x = 1 to x = 2 with dt =
            // 0.02 it is 50 units per second. The solver can then push other bodies on the way.
            b->SetLinearVelocity(toB2((rb->movePos_ - toVec(b->GetPosition())) / dt));
            b->SetAwake(true);
        }
        if (rb->hasMoveRotation_) {
            rb->savedAngular_ = b->GetAngularVelocity();
            float target = rb->moveAngle_ * kDeg2Rad;
            // remainder wraps the turn into -pi to pi, so the body takes the short way: from 350
            // to 10 degrees it turns by +20, not by -340.
            float delta = std::remainder(target - b->GetAngle(), 2 * kPi);
            b->SetAngularVelocity(delta / dt);
            b->SetAwake(true);
        }
        unsigned frozen = rb->constraints_ & RigidbodyConstraints2D::FreezePosition;
        if (frozen) {
            // Zeroing the velocity is not enough, since contacts can still shift the body during
            // the solve; writeBack restores this position.
            rb->frozenPos_ = toVec(b->GetPosition());
            b2Vec2 v = b->GetLinearVelocity();
            if (frozen & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
            if (frozen & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }
    // No handler runs in here. Box2D forbids creating or destroying bodies and fixtures while it
    // steps, and handlers may well do that, so callbacks wait for dispatch.
    world_->Step(dt, Physics2D::velocityIterations, Physics2D::positionIterations);
    for (Rigidbody2D* rb : bodies_) writeBack(rb);
    for (Collider2D* c : colliders_) c->stepped_ = true;
    collect();
    diff();
    dispatch();
}

// --- Contacts -------------------------------------------------------------------------------

void PhysicsScene2D::addFound(Collider2D* a, Collider2D* b, bool trigger, const b2WorldManifold* wm, int count,
                              const float* impulses) {
    Found f;
    // The smaller id becomes a, so a pair has the same key whichever fixture was named first, and
    // diff can match it between steps.
    bool swap = b->id_ < a->id_;
    if (swap) std::swap(a, b);
    f.pair = {a->id_, b->id_, a, b, trigger};
    f.firstPoint = static_cast<int>(foundPoints_.size());
    if (wm) {
        for (int i = 0; i < count; ++i) {
            Point p;
            p.point = toVec(wm->points[i]);
            // Kept pointing from a to b, so it turns around together with the swap.
            p.normal = swap ? -toVec(wm->normal) : toVec(wm->normal);
            p.separation = wm->separations[i];
            p.normalImpulse = impulses ? impulses[i] : 0;
            foundPoints_.push_back(p);
        }
        f.pointCount = count;
        // Velocity of b as seen from a, read after the solve: with a moving at 3 and b at rest it
        // is -3. deliver flips the sign for side B.
        f.relVel = bodyVelocity(b) - bodyVelocity(a);
    }
    found_.push_back(f);
}

void PhysicsScene2D::collectFromWorld() {
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
        // The list also holds contacts whose bounding boxes overlap while the shapes are still
        // apart.
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b || a == b) continue;
        bool trigger = fa->IsSensor() || fb->IsSensor();
        // Sensor contacts get no manifold from Box2D, so there are no points to pass on.
        if (trigger) {
            addFound(a, b, true, nullptr, 0, nullptr);
            continue;
        }
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        const b2Manifold* m = ct->GetManifold();
        float impulses[b2_maxManifoldPoints] = {};
        for (int i = 0; i < m->pointCount; ++i) impulses[i] = m->points[i].normalImpulse;
        addFound(a, b, false, &wm, m->pointCount, impulses);
    }
}

namespace {

// Gathers the fixtures whose broad-phase boxes meet the query box; returning true keeps the query
// going. Those boxes are enlarged, so the hits still need an exact test.
struct OverlapQuery : b2QueryCallback {
    std::vector<b2Fixture*> hits;
    bool ReportFixture(b2Fixture* f) override {
        hits.push_back(f);
        return true;
    }
};

} // namespace

void PhysicsScene2D::overlapPass() {
    OverlapQuery q;
    // Picks the colliders whose pairs Box2D would miss. A static one that has moved stays a
    // candidate in later steps, as this pass does not clear moved_.
    auto candidate = [](const Collider2D* c) {
        if (c->fixtures_.empty()) return false;
        if (c->body_) return c->body_->type_ == RigidbodyType2D::Kinematic ||
                             (c->body_->type_ == RigidbodyType2D::Static && c->body_->moved_);
        return c->moved_;
    };
    const CollisionMatrix& matrix = state().matrix;
    for (Collider2D* c : colliders_) {
        if (!candidate(c)) continue;
        for (b2Fixture* f : c->fixtures_) {
            const b2Transform& xf = f->GetBody()->GetTransform();
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, 0);
            q.hits.clear();
            world_->QueryAABB(&q, box);
            for (b2Fixture* g : q.hits) {
                Collider2D* o = colliderOf(g);
                if (!o || o == c || g->GetBody() == f->GetBody()) continue;
                // Pairs with a dynamic body are already in Box2D's contact list; taking them here
                // as well would count their points twice.
                if (g->GetBody()->GetType() == b2_dynamicBody) continue;
                if (candidate(o) && o->id_ < c->id_) continue;  // that pair is found from o's side
                if (!matrix.collides(c->layer_, o->layer_)) continue;
                bool trigger = f->IsSensor() || g->IsSensor();
                if (trigger) {
                    if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, g->GetBody()->GetTransform()))
                        addFound(c, o, true, nullptr, 0, nullptr);
                    continue;
                }
                b2WorldManifold wm;
                int count = 0;
                // Nothing was solved for these pairs, so no impulses are passed and addFound
                // stores 0.
                if (manifoldOf(f, 0, g, 0, wm, count)) addFound(c, o, false, &wm, count, nullptr);
            }
        }
    }
}

void PhysicsScene2D::collect() {
    found_.clear();
    foundPoints_.clear();
    collectFromWorld();
    overlapPass();
    // Brings all fixture pairs of two colliders next to each other for merging, in the same order
    // as pairs_.
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) {
        return pairLess(x.pair.a, x.pair.b, y.pair.a, y.pair.b);
    });
}

void PhysicsScene2D::diff() {
    events_.clear();
    eventPoints_.clear();
    current_.clear();
    exits_.clear();
    enters_.clear();
    stays_.clear();
    // Merge the fixture pairs of each collider pair, with their points.
    std::vector<Event>& merged = merged_;
    merged.clear();
    for (size_t i = 0; i < found_.size();) {
        const Found& f = found_[i];
        // firstPoint is an index into eventPoints_, which stays valid while the vector grows. The
        // relative velocity comes from the first fixture pair; it depends on the bodies, not on
        // the fixtures.
        Event e{Kind::Stay, f.pair, static_cast<int>(eventPoints_.size()), 0, f.relVel};
        size_t j = i;
        for (; j < found_.size() && samePair(found_[j].pair.a, found_[j].pair.b, f.pair.a, f.pair.b); ++j) {
            const Found& g = found_[j];
            for (int k = 0; k < g.pointCount && static_cast<size_t>(e.pointCount) < kMaxPointsPerPair; ++k, ++e.pointCount)
                eventPoints_.push_back(foundPoints_[static_cast<size_t>(g.firstPoint + k)]);
        }
        merged.push_back(e);
        current_.push_back(f.pair);
        i = j;
    }
    // Compare with the last step's pairs (both sorted).
    size_t p = 0, q = 0;
    while (p < pairs_.size() || q < merged.size()) {
        // Walks both sorted lists at once. With old pairs (1,2), (1,5) and new pairs (1,5), (3,4):
        // (1,2) is smaller and exits, (1,5) matches and stays, and (3,4) is left over and enters.
        bool takeOld = q >= merged.size() ||
                       (p < pairs_.size() && pairLess(pairs_[p].a, pairs_[p].b, merged[q].pair.a, merged[q].pair.b));
        bool takeNew = p >= pairs_.size() ||
                       (q < merged.size() && pairLess(merged[q].pair.a, merged[q].pair.b, pairs_[p].a, pairs_[p].b));
        if (takeOld) {
            exits_.push_back({Kind::Exit, pairs_[p++], 0, 0, {}});
        } else if (takeNew) {
            Event e = merged[q++];
            e.kind = Kind::Enter;
            enters_.push_back(e);
        } else {
            Event e = merged[q++];
            const Pair& old = pairs_[p++];
            if (old.trigger != e.pair.trigger) {
                // Switched between trigger and solid: the old kind ends, the new one begins.
                exits_.push_back({Kind::Exit, old, 0, 0, {}});
                e.kind = Kind::Enter;
                enters_.push_back(e);
            } else {
                e.kind = Kind::Stay;
                stays_.push_back(e);
            }
        }
    }
    // Swapped before any handler runs, so touching answers with this step's pairs and detach
    // removes from the list that the next diff compares.
    pairs_.swap(current_);
    events_.insert(events_.end(), exits_.begin(), exits_.end());
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    events_.insert(events_.end(), stays_.begin(), stays_.end());
}

// --- Dispatch -------------------------------------------------------------------------------

bool PhysicsScene2D::colliderAlive(const Collider2D* c, uint64_t id) const {
    const State& s = state();
    if (s.deaths == deathsAtDispatch_) return true;  // nothing destroyed since the dispatch began
    // Looked up by id without dereferencing c, which may be gone. Comparing the pointer alone
    // would not do, since a new collider can get the address of a destroyed one.
    auto it = s.live.find(id);
    return it != s.live.end() && it->second == c;
}

namespace {

bool canHear(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    // A parent marked for destruction silences its children as well.
    for (const GameObject* g = go; g; g = g->parent())
        if (g->destroyRequested()) return false;
    const Scene* s = go->scene();
    return s && s->isLoaded();
}

} // namespace

void PhysicsScene2D::callAll(GameObject* go, const Event& e, Collider2D* self, uint64_t selfId, Collider2D* other,
                             uint64_t otherId) {
    // Taken up front, so components added by a handler do not hear this event. The check in the
    // loop covers a list that has become shorter.
    size_t n = go->components().size();
    for (size_t i = 0; i < n; ++i) {
        if (i >= go->components().size()) break;
        Component* comp = go->components()[i].get();
        if (comp->destroyRequested()) continue;
        if (e.pair.trigger) {
            switch (e.kind) {
            case Kind::Enter: comp->onTriggerEnter2D(other); break;
            case Kind::Stay: comp->onTriggerStay2D(other); break;
            case Kind::Exit: comp->onTriggerExit2D(other); break;
            }
        } else {
            switch (e.kind) {
            case Kind::Enter: comp->onCollisionEnter2D(scratch_); break;
            case Kind::Stay: comp->onCollisionStay2D(scratch_); break;
            case Kind::Exit: comp->onCollisionExit2D(scratch_); break;
            }
        }
        // A handler may have destroyed either side at once: then nobody hears more of it.
        if (!colliderAlive(self, selfId) || !colliderAlive(other, otherId)) return;
    }
}

void PhysicsScene2D::deliver(const Event& e, bool sideA) {
    Collider2D* self = sideA ? e.pair.ca : e.pair.cb;
    Collider2D* other = sideA ? e.pair.cb : e.pair.ca;
    uint64_t selfId = sideA ? e.pair.a : e.pair.b;
    uint64_t otherId = sideA ? e.pair.b : e.pair.a;
    if (!colliderAlive(self, selfId) || !colliderAlive(other, otherId)) return;
    if (!e.pair.trigger) {
        // One scratch_ object serves all deliveries, so its contents hold only until the next one
        // fills it. dispatch does not nest, which keeps it stable during a callback.
        scratch_.self_ = self;
        scratch_.other_ = other;
        scratch_.contacts_.clear();
        for (int i = 0; i < e.pointCount; ++i) {
            const Point& p = eventPoints_[static_cast<size_t>(e.firstPoint + i)];
            // Stored from a to b; this side's normal points from the other side towards it.
            ContactPoint2D cp{p.point, sideA ? -p.normal : p.normal, p.separation, p.normalImpulse};
            scratch_.contacts_.push_back(cp);
        }
        // Either side gets the other's velocity minus its own: with a at 3 and b at rest, a hears
        // -3 and b hears 3.
        scratch_.relativeVelocity_ = sideA ? e.relVel : -e.relVel;
    }
    GameObject* go = self->gameObject();
    Rigidbody2D* rb = self->body_;
    GameObject* bodyGo = rb ? rb->gameObject() : nullptr;
    if (canHear(go)) callAll(go, e, self, selfId, other, otherId);
    if (!colliderAlive(self, selfId) || !colliderAlive(other, otherId)) return;
    // The body's object hears it too when the collider sits on a child (the body may have
    // changed in the handler: take it again).
    rb = self->body_;
    bodyGo = rb ? rb->gameObject() : nullptr;
    // A body on the collider's own object was already served by the first call and must not hear
    // the event twice.
    if (bodyGo && bodyGo != go && canHear(bodyGo)) callAll(bodyGo, e, self, selfId, other, otherId);
}

void PhysicsScene2D::dispatch() {
    // A nested call returns at once; whatever was queued is reached by the outer loop, which
    // checks the size again on each turn.
    if (dispatching_) return;
    dispatching_ = true;
    // The baseline for colliderAlive: while the count is unchanged, it can skip the lookup in the
    // live map.
    deathsAtDispatch_ = state().deaths;
    // Handlers may add exits (colliders they disable): they run after the ones before them.
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, because a handler that detaches a collider appends to events_ and may reallocate
        // it under a reference.
        Event e = events_[i];
        deliver(e, true);
        deliver(e, false);
    }
    events_.clear();
    dispatching_ = false;
}

bool PhysicsScene2D::touching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    // Put in the stored order, so that asking for ids 9 and 4 looks up (4, 9). The answer is that
    // of the last step, less the pairs detached since.
    uint64_t x = std::min(a->id_, b->id_), y = std::max(a->id_, b->id_);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(x, y), [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
        return pairLess(p.a, p.b, k.first, k.second);
    });
    return it != pairs_.end() && it->a == x && it->b == y;
}

bool PhysicsScene2D::touchingLayers(const Collider2D* c, uint32_t mask) const {
    for (const Pair& p : pairs_) {
        // Trigger and solid pairs both count. The layer is read from the other object as it is
        // now, not from the cached layer_.
        const Collider2D* o = p.ca == c ? p.cb : (p.cb == c ? p.ca : nullptr);
        if (o && (mask & LayerMask::of(o->gameObject()->layer()))) return true;
    }
    return false;
}

} // namespace engine
