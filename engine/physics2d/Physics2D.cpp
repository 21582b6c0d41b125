/*
 * Fronts the Box2D worlds, one per scene, with shared settings and with queries that search them
 * all. Most queries take the same path: eachWorld syncs a world, eachFixtureIn collects the
 * fixtures near the query and filters them through passes, and an exact test decides. Rays in the
 * plane use Box2D's own ray cast with RayCollector as the filter. Overlap results end in
 * sortTopmost and casts in nearestFirst, so the forms that return one result simply take the front
 * of the list. Stepping comes from a fixed-step hook set up by install, or from calling simulate
 * directly.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DDebugDraw.h"
#include "engine/physics2d/Physics2DInternal.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace engine {

bool Physics2D::queriesHitTriggers = true;
bool Physics2D::queriesStartInColliders = true;
bool Physics2D::autoSimulation = true;
int Physics2D::velocityIterations = 8;
int Physics2D::positionIterations = 3;

namespace physics2d {

namespace {
// Kept outside State so that it can still be read after the static State has been destroyed.
bool g_alive = false;
}

State::State() { g_alive = true; }
State::~State() { g_alive = false; }

State& state() {
    // Built on first use, so colliders constructed during static initialisation find it ready.
    static State s;
    return s;
}

bool stateAlive() { return g_alive; }

void setPose(Transform* t, Vec2 p, float radians) {
    Vec3 old = t->position();
    // The simulation knows only x and y; the object's depth is carried over.
    t->setPosition({p.x, p.y, old.z});
    float deg = radians * kRad2Deg;
    Quat q = t->rotation();
    // With no x or y part, the rotation is purely about z and can be replaced whole. Otherwise the
    // object is tilted, and its x and y angles are kept while z is set.
    if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
        t->setRotation(Quat::angleAxis(deg, {0, 0, 1}));
    } else {
        Vec3 e = q.eulerAngles();
        t->setRotation(Quat::euler(e.x, e.y, deg));
    }
}

Rigidbody2D* findBody(const GameObject* go) {
    // The search begins at the object itself and goes up, so the nearest body wins. Bodies outside
    // the world or waiting to be destroyed are passed over, which lets one further up take their
    // place.
    for (const GameObject* g = go; g; g = g->parent())
        for (auto& c : g->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->isInWorld() && !rb->destroyRequested()) return rb;
    return nullptr;
}

bool goingAway(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return true;
    // A destroy request on a parent takes its children along, so the whole chain is checked, not
    // just this object.
    for (const GameObject* g = go; g; g = g->parent())
        if (g->destroyRequested()) return true;
    return false;
}

} // namespace physics2d

using namespace physics2d;

namespace {

// These values repeat the initialisers at the top; a changed default has to be changed in both
// places. The worlds themselves are left alone.
void resetSettings() {
    Physics2D::queriesHitTriggers = true;
    Physics2D::queriesStartInColliders = true;
    Physics2D::autoSimulation = true;
    Physics2D::velocityIterations = 8;
    Physics2D::positionIterations = 3;
    state().matrix.reset();
}

void pruneWorlds() {
    auto& w = state().worlds;
    // Erasing a world destroys it and shifts those behind it, so pointers to a disposable world
    // and stored indices do not outlast this call.
    w.erase(std::remove_if(w.begin(), w.end(), [](const std::unique_ptr<PhysicsScene2D>& p) { return p->disposable(); }),
            w.end());
}

// Every world brought up to date, then fn(world).
template <class F>
void eachWorld(F&& fn) {
    // Goes by index and rereads the size, because a world added during the loop could reallocate
    // the list. The reference w stays good through that, as the world lives behind a unique_ptr.
    for (size_t i = 0; i < state().worlds.size(); ++i) {
        PhysicsScene2D& w = *state().worlds[i];
        w.sync();
        fn(w);
    }
}

bool passes(const Collider2D* c, uint32_t mask) {
    // This comes first: the tests below need a collider, and one outside the world has no place in
    // the results.
    if (!c || !c->isAttached()) return false;
    if (!(mask & LayerMask::of(c->gameObject()->layer()))) return false;
    return Physics2D::queriesHitTriggers || !c->isTrigger();
}

struct AabbQuery : b2QueryCallback {
    std::vector<b2Fixture*> hits;
    bool ReportFixture(b2Fixture* f) override {
        // Hits are only gathered here and handled after the tree query has ended. A fixture with
        // several children can be reported more than once, so callers must cope with repeats.
        hits.push_back(f);
        return true;
    }
};

// Every world brought up to date, then fn(collider, fixture) for the fixtures in box
// whose colliders the mask and the trigger setting let through.
template <class F>
void eachFixtureIn(const b2AABB& box, uint32_t mask, F&& fn) {
    AabbQuery q;
    eachWorld([&](PhysicsScene2D& w) {
        q.hits.clear();
        w.world().QueryAABB(&q, box);
        for (b2Fixture* f : q.hits)
            if (Collider2D* c = colliderOf(f); passes(c, mask)) fn(c, f);
    });
}

b2AABB aabbAround(Vec2 a, Vec2 b, float pad) {
    b2AABB box;
    // The corners may come in any order. The pad gives a single point some area: (1, 2) with 1e-4
    // spans 0.9999 to 1.0001 in x.
    box.lowerBound = {std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad};
    box.upperBound = {std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad};
    return box;
}

void addUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    // A collider made of several fixtures would otherwise be listed once for each one hit.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

void sortTopmost(std::vector<Collider2D*>& v) {
    std::stable_sort(v.begin(), v.end(), [](const Collider2D* a, const Collider2D* b) { return Physics2D::drawsAbove(a, b); });
}

// Hits sorted nearest first (ties: the older collider), one per collider.
std::vector<RaycastHit2D> nearestFirst(std::vector<std::pair<Collider2D*, RaycastHit2D>>& raw) {
    std::stable_sort(raw.begin(), raw.end(), [](const auto& x, const auto& y) {
        if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
        return x.first->id() < y.first->id();
    });
    std::vector<RaycastHit2D> out;
    std::vector<Collider2D*> seen;
    // After sorting, the first entry met for a collider is its nearest, so later ones can be
    // dropped. The hit's collider reference is set here; until then the pointer travels beside the
    // hit in the pair.
    for (auto& [c, h] : raw) {
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        seen.push_back(c);
        h.collider = Ref<Collider2D>(c);
        out.push_back(h);
    }
    return out;
}

// Infinity and NaN become 1e5 and negative lengths become 0, so the end point of a cast can be
// computed from a finite number.
float clampDistance(float d) { return std::isfinite(d) ? std::clamp(d, 0.0f, 1e5f) : 1e5f; }

// Colliders under a point, in no particular order.
void pointHits(Vec2 p, uint32_t mask, std::vector<Collider2D*>& out) {
    eachFixtureIn(aabbAround(p, p, 1e-4f), mask, [&](Collider2D* c, b2Fixture* f) {
        // The box test above is coarse; the exact test against the shape decides.
        if (f->TestPoint(toB2(p))) addUnique(out, c);
    });
}

std::vector<Collider2D*> overlapShape(const b2Shape& shape, const b2Transform& xf, uint32_t mask) {
    std::vector<Collider2D*> out;
    b2AABB box;
    // The bounding box picks the candidates cheaply; b2TestOverlap then compares the real shapes,
    // and one overlapping child is enough.
    shape.ComputeAABB(&box, xf, 0);
    eachFixtureIn(box, mask, [&](Collider2D* c, b2Fixture* f) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (b2TestOverlap(&shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                addUnique(out, c);
                break;
            }
        }
    });
    sortTopmost(out);
    return out;
}

// A cast of shape (at origin, rotated by angle) along dir for distance; proxy radius given.
std::vector<RaycastHit2D> castShape(const b2Shape& shape, float angleRad, Vec2 origin, Vec2 dir, float distance,
                                    uint32_t mask) {
    std::vector<std::pair<Collider2D*, RaycastHit2D>> raw;
    float len = dir.length();
    if (len < 1e-6f) return {};
    // With a unit direction, distance is in world units whatever length the caller passed.
    dir = dir / len;
    distance = clampDistance(distance);
    b2Transform start(toB2(origin), b2Rot(angleRad));
    b2AABB a0, a1;
    shape.ComputeAABB(&a0, start, 0);
    b2Transform end(toB2(origin + dir * distance), b2Rot(angleRad));
    shape.ComputeAABB(&a1, end, 0);
    b2AABB swept;
    // The shape does not turn on its way, so the boxes at the start and the end, joined, cover the
    // whole path.
    swept.Combine(a0, a1);
    b2DistanceProxy proxyB;
    proxyB.Set(&shape, 0);
    if (shape.GetType() == b2Shape::e_polygon) proxyB.m_radius = 0;  // the query box has no skin
    eachFixtureIn(swept, mask, [&](Collider2D* c, b2Fixture* f) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            RaycastHit2D h;
            // Shapes overlapping at the start are handled apart from the cast: they are either
            // left out or reported at the origin with a normal facing back along the cast.
            if (b2TestOverlap(&shape, 0, f->GetShape(), i, start, xf)) {
                if (!Physics2D::queriesStartInColliders) continue;
                h.point = origin;
                h.normal = -dir;
                h.centroid = origin;
                raw.emplace_back(c, h);
                continue;
            }
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), i);
            in.proxyB = proxyB;
            in.transformA = xf;
            in.transformB = start;
            // The translation spans the full distance, which makes lambda the fraction travelled.
            in.translationB = toB2(dir * distance);
            b2ShapeCastOutput o;
            if (!b2ShapeCast(&o, &in) || o.lambda > 1) continue;
            h.point = toVec(o.point);
            h.normal = toVec(o.normal);
            h.fraction = o.lambda;
            // With lambda 0.25 and distance 8 the shape stops after 2 units, and its centre is
            // then 2 units along dir.
            h.distance = o.lambda * distance;
            // The centroid is where the cast shape's origin stands at the hit, not the point of
            // contact.
            h.centroid = origin + dir * h.distance;
            raw.emplace_back(c, h);
        }
    });
    return nearestFirst(raw);
}

struct RayCollector : b2RayCastCallback {
    uint32_t mask = 0;
    float distance = 0;
    std::vector<std::pair<Collider2D*, RaycastHit2D>>* raw = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!passes(c, mask)) return -1;  // skip it, keep going
        RaycastHit2D h;
        h.point = toVec(point);
        h.normal = toVec(normal);
        h.centroid = h.point;
        h.fraction = fraction;
        // Box2D gives a fraction of the ray, so distance must be the length of the ray handed to
        // RayCast.
        h.distance = fraction * distance;
        raw->emplace_back(c, h);
        return 1;  // every hit, not just the nearest
    }
};

Renderer* rendererOf(const Collider2D* c) {
    GameObject* go = c->gameObject();
    if (!go) return nullptr;
    // The object's own renderer goes first; a collider on a bare parent takes its draw order from
    // a renderer below it.
    if (auto* r = go->getComponent<Renderer>()) return r;
    return go->getComponentInChildren<Renderer>();
}

} // namespace

// --- Settings and worlds ------------------------------------------------------------------

void Physics2D::install() {
    auto& s = state();
    // Enabled colliders call this again and again; the flag keeps the hooks from being added
    // twice.
    if (s.installed) return;
    s.installed = true;
    Engine::addHook(Phase::FixedStep, [] {
        // The setting is read in the hook, so switching it at run time takes effect from the next
        // fixed step.
        if (autoSimulation) simulate(Time::fixedDeltaTime);
    });
    Engine::addHook(Phase::Shutdown, [] { resetSettings(); });
    Physics2DDebugDraw::install();
}

PhysicsScene2D* Physics2D::physicsScene(Scene* scene) {
    if (!scene) scene = SceneManager::sceneForNewObjects();
    if (!scene) return nullptr;
    auto& worlds = state().worlds;
    for (auto& w : worlds)
        if (w->scene() == scene) return w.get();
    // Worlds that are done with are cleared out before a new one is added. The lookup above has
    // already failed, so no pointer from it is held across the erase.
    pruneWorlds();
    worlds.push_back(std::make_unique<PhysicsScene2D>(scene));
    return worlds.back().get();
}

Vec2 Physics2D::gravity() {
    PhysicsScene2D* w = physicsScene();
    // Asking for gravity can create the world. With no scene to attach one to, the default is
    // returned.
    return w ? w->gravity() : kDefaultGravity;
}

void Physics2D::setGravity(Vec2 g) {
    // This reaches the one world physicsScene() picks, not the worlds of other scenes; with no
    // scene the value is dropped.
    if (PhysicsScene2D* w = physicsScene()) w->setGravity(g);
}

// The matrix stores which layers do collide, so the flag is turned round on the way in and out.
void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) { state().matrix.setCollides(a, b, !ignore); }
bool Physics2D::getIgnoreLayerCollision(int a, int b) { return !state().matrix.collides(a, b); }
uint32_t Physics2D::getLayerCollisionMask(int layer) { return state().matrix.mask(layer); }
void Physics2D::setLayerCollisionMask(int layer, uint32_t mask) { state().matrix.setMask(layer, mask); }
const CollisionMatrix& Physics2D::collisionMatrix() { return state().matrix; }

void Physics2D::simulate(float step) {
    pruneWorlds();
    // Worlds made by a handler during the step start with the next one.
    size_t n = state().worlds.size();
    // The second bound ends the loop if the list becomes shorter while a world is stepping.
    for (size_t i = 0; i < n && i < state().worlds.size(); ++i) state().worlds[i]->step(step);
}

void Physics2D::syncTransforms() {
    // Brings the worlds up to date with the transforms without advancing time.
    for (size_t i = 0; i < state().worlds.size(); ++i) state().worlds[i]->sync();
}

// --- Order of overlap results ---------------------------------------------------------------

bool Physics2D::drawsAbove(const Collider2D* a, const Collider2D* b) {
    Renderer* ra = rendererOf(a);
    Renderer* rb = rendererOf(b);
    // Something drawn counts as above something that is not, before any layers are compared.
    if ((ra != nullptr) != (rb != nullptr)) return ra != nullptr;
    if (ra && rb) {
        // The sorting layer outranks the order within it: layer 2 with order 0 is above layer 1
        // with order 9.
        if (ra->sortingLayerID != rb->sortingLayerID) return ra->sortingLayerID > rb->sortingLayerID;
        if (ra->sortingOrder != rb->sortingOrder) return ra->sortingOrder > rb->sortingOrder;
    }
    float za = a->transform()->position().z, zb = b->transform()->position().z;
    // A smaller z counts as nearer the viewer, so -1 is above 0.
    if (za != zb) return za < zb;
    // The newer collider is above. Since ids differ, two different colliders do not tie, and the
    // sort gives the same order on each call. Casts settle their ties the other way, older first.
    return a->id() > b->id();
}

// --- Overlaps ---------------------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, uint32_t mask) {
    std::vector<Collider2D*> out;
    pointHits(point, mask, out);
    sortTopmost(out);
    return out;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, uint32_t mask) {
    auto all = overlapPointAll(point, mask);
    // The list is sorted topmost first, so the front is what is seen at the point.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, uint32_t mask) {
    // Written with the comparison negated so that NaN is refused along with negative radii.
    if (!(radius >= 0)) return {};
    b2CircleShape circle;
    // A radius of 0 is accepted and behaves as a tiny circle, close to a point query.
    circle.m_radius = std::max(radius, 1e-5f);
    b2Transform xf(toB2(center), b2Rot(0));
    return overlapShape(circle, xf, mask);
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, uint32_t mask) {
    auto all = overlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, float angle, uint32_t mask) {
    if (!(size.x > 0 && size.y > 0)) return {};
    b2PolygonShape box;
    // SetAsBox takes half extents: a size of (2, 1) is passed as 1 and 0.5.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    // Drops the skin Box2D adds round polygons, so the query box is no larger than asked for.
    box.m_radius = 0;
    b2Transform xf(toB2(center), b2Rot(angle * kDeg2Rad));
    return overlapShape(box, xf, mask);
}

Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, float angle, uint32_t mask) {
    auto all = overlapBoxAll(center, size, angle, mask);
    return all.empty() ? nullptr : all.front();
}

// --- Rays and casts -----------------------------------------------------------------------------

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    std::vector<std::pair<Collider2D*, RaycastHit2D>> raw;
    float len = direction.length();
    if (len < 1e-6f) return {};
    Vec2 dir = direction / len;
    distance = clampDistance(distance);
    // Box2D's ray cast does not report a shape the ray starts inside, so those colliders are
    // looked up by point and added by hand.
    if (queriesStartInColliders) {
        std::vector<Collider2D*> inside;
        pointHits(origin, mask, inside);
        for (Collider2D* c : inside) {
            RaycastHit2D h;
            h.point = h.centroid = origin;
            h.normal = -dir;
            raw.emplace_back(c, h);
        }
    }
    // Box2D needs a ray with some length. At distance 0 the colliders round the origin are the
    // whole answer.
    if (distance > 0) {
        RayCollector cb;
        cb.mask = mask;
        cb.distance = distance;
        cb.raw = &raw;
        eachWorld([&](PhysicsScene2D& w) { w.world().RayCast(&cb, toB2(origin), toB2(origin + dir * distance)); });
    }
    // A collider found both round the origin and along the ray is reduced to its nearest hit here.
    return nearestFirst(raw);
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    auto all = raycastAll(origin, direction, distance, mask);
    // A miss gives a default hit, whose collider is not set.
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   uint32_t mask) {
    b2CircleShape circle;
    // A radius of zero or less is cast as a circle of 1e-5.
    circle.m_radius = std::max(radius, 1e-5f);
    return castShape(circle, 0, origin, direction, distance, mask);
}

RaycastHit2D Physics2D::circleCast(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t mask) {
    auto all = circleCastAll(origin, radius, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::boxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                                uint32_t mask) {
    // A box without area, or with a NaN side, hits nothing.
    if (!(size.x > 0 && size.y > 0)) return {};
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    box.m_radius = 0;
    // Callers give the angle in degrees, Box2D wants radians; the box keeps this angle along the
    // whole cast.
    return castShape(box, angle * kDeg2Rad, origin, direction, distance, mask);
}

RaycastHit2D Physics2D::boxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, uint32_t mask) {
    auto all = boxCastAll(origin, size, angle, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::getRayIntersectionAll(const Ray& ray, float distance, uint32_t mask) {
    Vec3 d = ray.direction.normalized();
    if (d.sqrLength() < 1e-12f) return {};
    distance = clampDistance(distance);
    // Such a ray hardly changes depth, and the division by d.z below would blow up.
    if (std::fabs(d.z) < 1e-6f) {
        // A ray in the plane: a plain 2D ray, distances along it.
        return raycastAll(ray.origin.xy(), d.xy(), distance * d.xy().length(), mask);
    }
    std::vector<std::pair<Collider2D*, RaycastHit2D>> raw;
    Vec3 end = ray.origin + d * distance;
    // Seen from the front, the ray covers a line from its start to its end, so fixtures outside
    // the box round that line cannot be hit.
    eachFixtureIn(aabbAround(ray.origin.xy(), end.xy(), 1e-4f), mask, [&](Collider2D* c, b2Fixture* f) {
        // Colliders are treated as flat, at the z of their object. As d has unit length, t is the
        // distance along the ray: from z -10 straight towards +z, a collider at z 0 gives 10.
        float t = (c->transform()->position().z - ray.origin.z) / d.z;
        // Drops planes behind the origin and those beyond the end of the ray.
        if (t < 0 || t > distance) return;
        Vec3 p = ray.origin + d * t;
        if (!f->TestPoint(toB2(p.xy()))) return;
        RaycastHit2D h;
        h.point = h.centroid = p.xy();
        h.normal = -d.xy();
        h.distance = t;
        // The guard keeps a zero-length ray, whose origin lies in the collider's plane, from
        // dividing by zero.
        h.fraction = distance > 0 ? t / distance : 0;
        raw.emplace_back(c, h);
    });
    return nearestFirst(raw);
}

RaycastHit2D Physics2D::getRayIntersection(const Ray& ray, float distance, uint32_t mask) {
    auto all = getRayIntersectionAll(ray, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

// --- Small pieces of the public types -------------------------------------------------------

Transform* RaycastHit2D::transform() const {
    // The body's transform comes first, since a collider may sit on a child of the object that
    // moves.
    if (Rigidbody2D* rb = rigidbody()) return rb->transform();
    return collider ? collider->transform() : nullptr;
}

// The body is looked up when asked for, not stored with the contact, so the answer follows the
// collider's present state.
Rigidbody2D* Collision2D::rigidbody() const { return other_ ? other_->attachedRigidbody() : nullptr; }
Rigidbody2D* Collision2D::otherRigidbody() const { return self_ ? self_->attachedRigidbody() : nullptr; }
GameObject* Collision2D::gameObject() const { return other_ ? other_->gameObject() : nullptr; }
Transform* Collision2D::transform() const {
    if (Rigidbody2D* rb = rigidbody()) return rb->transform();
    return other_ ? other_->transform() : nullptr;
}

} // namespace engine
