/*
 * Keeps a collider registered by id from construction to destruction, and in a physics world
 * between onEnable and onDisable. The world owns the bookkeeping: changes to the shape go to it as
 * a rebuild, while geometry questions first ask it to sync this collider and then read the Box2D
 * fixtures directly. While detached, those questions fall back to the object's position, the given
 * point or false.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DInternal.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

using namespace physics2d;

Collider2D::Collider2D() : id_(++state().nextId) { state().live[id_] = this; }

// Only the settings are copied. The world fields keep their defaults, so a copy starts detached,
// under an id of its own.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), id_(++state().nextId), offset_(o.offset_), isTrigger_(o.isTrigger_) {
    state().live[id_] = this;
}

Collider2D::~Collider2D() {
    // The registry is a static object, so at program exit it can be gone before the last collider;
    // touching it then would be undefined.
    if (!stateAlive()) return;
    if (world_) world_->detach(this, false);  // nothing reads a collider being destroyed
    state().live.erase(id_);
    ++state().deaths;
}

void Collider2D::setOffset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    shapeChanged();
}

void Collider2D::setIsTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    // The sensor flag can change on live fixtures, so no rebuild is needed here.
    for (b2Fixture* f : fixtures_) f->SetSensor(on);
    if (!fixtures_.empty()) fixtures_.front()->GetBody()->SetAwake(true);
}

void Collider2D::shapeChanged() {
    if (world_) world_->rebuild(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // While attached, the cached body is the answer, null included. Detached, the parents are
    // searched for the body it would move with.
    if (world_) return body_;
    return gameObject() ? findBody(gameObject()) : nullptr;
}

void Collider2D::onEnable() {
    Physics2D::install();
    GameObject* go = gameObject();
    if (!go || goingAway(go)) return;
    if (PhysicsScene2D* w = Physics2D::physicsScene(go->scene())) w->attach(this);
}

void Collider2D::onDisable() {
    if (world_) world_->detach(this, true);
}

namespace {

// Calls fn(fixture, child) for every child shape of the collider.
template <class F>
void eachChild(const std::vector<b2Fixture*>& fixtures, F&& fn) {
    for (b2Fixture* f : fixtures)
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) fn(f, i);
}

} // namespace

Bounds Collider2D::bounds() const {
    Vec3 at = transform() ? transform()->position() : Vec3{};
    if (!world_) return Bounds(at, {});
    // Transform changes made since the last step are brought in first, so that the fixtures read
    // below stand where the object does.
    world_->syncOne(const_cast<Collider2D*>(this));
    if (fixtures_.empty()) return Bounds(at, {});
    float inf = std::numeric_limits<float>::infinity();
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    auto grow = [&](Vec2 p, float r) {
        lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
        hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
    };
    // The shapes themselves, without Box2D's skin round polygons.
    for (b2Fixture* f : fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* s = f->GetShape();
        switch (s->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(s);
            grow(toVec(b2Mul(xf, c->m_p)), c->m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            auto* p = static_cast<const b2PolygonShape*>(s);
            for (int32 i = 0; i < p->m_count; ++i) grow(toVec(b2Mul(xf, p->m_vertices[i])), 0);
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(s);
            grow(toVec(b2Mul(xf, e->m_vertex1)), 0);
            grow(toVec(b2Mul(xf, e->m_vertex2)), 0);
            break;
        }
        default: break;
        }
    }
    // A circle at (2, 1) with radius 0.5 gives lo (1.5, 0.5) and hi (2.5, 1.5), so centre (2, 1)
    // and size (1, 1).
    Vec2 c = (lo + hi) * 0.5f, size = hi - lo;
    return Bounds({c.x, c.y, at.z}, {size.x, size.y, 0});
}

bool Collider2D::overlapPoint(Vec2 p) const {
    if (!world_) return false;
    world_->syncOne(const_cast<Collider2D*>(this));
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(p))) return true;
    return false;
}

Vec2 Collider2D::closestPoint(Vec2 p) const {
    if (!world_) return p;
    // overlapPoint also syncs the collider, so the fixture poses used below are current.
    if (overlapPoint(p) || fixtures_.empty()) return p;
    float best = std::numeric_limits<float>::infinity();
    Vec2 out = p;
    b2DistanceProxy point;
    b2Vec2 pv = toB2(p);
    // The proxy stores a pointer, not a copy, so pv has to outlive the distance calls.
    point.m_vertices = &pv;
    point.m_count = 1;
    point.m_radius = 0;
    eachChild(fixtures_, [&](b2Fixture* f, int32 child) {
        b2DistanceInput in;
        in.proxyA.Set(f->GetShape(), child);
        if (f->GetShape()->GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;  // no skin
        in.proxyB = point;
        in.transformA = f->GetBody()->GetTransform();
        in.transformB.SetIdentity();
        // With radii counted, a circle answers with a point on its rim rather than its centre.
        in.useRadii = true;
        b2SimplexCache cache;
        // An empty cache makes b2Distance start afresh; an uninitialised count would be read as a
        // leftover simplex.
        cache.count = 0;
        b2DistanceOutput o;
        b2Distance(&o, &cache, &in);
        if (o.distance < best) {
            best = o.distance;
            out = toVec(o.pointA);
        }
    });
    return out;
}

bool Collider2D::isTouching(const Collider2D* other) const {
    return world_ && other && other->world_ == world_ && world_->touching(this, other);
}

bool Collider2D::isTouchingLayers(uint32_t mask) const { return world_ && world_->touchingLayers(this, mask); }

} // namespace engine
