/*
 * Turns the shapes that Box2D holds for the colliders into coloured polylines for the debug line
 * drawing. install registers collect as a source; collect syncs the worlds with the transforms,
 * then walks worlds, colliders and fixtures and appends outlines to the caller's list. Shape
 * points are stored relative to the body, so they go through the body's transform first and then
 * take the z of the collider's object.
 */
#include "engine/physics2d/Physics2DDebugDraw.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DInternal.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

using namespace physics2d;

namespace {

constexpr int kCircleSegments = 24;

Color colorOf(const Collider2D* c, const b2Body* b) {
    // Tested before the body type, so a trigger keeps its own colour on any kind of body.
    if (c->isTrigger()) return Color::rgba8(235, 80, 220);
    switch (b->GetType()) {
    case b2_staticBody: return Color::rgba8(90, 220, 110);
    case b2_kinematicBody: return Color::rgba8(90, 170, 255);
    default: return b->IsAwake() ? Color::rgba8(250, 215, 70) : Color::rgba8(150, 150, 150);
    }
}

} // namespace

void Physics2DDebugDraw::collect(std::vector<DebugPolyline>& out) {
    // Without this, an object moved since the last step would be outlined at its old place.
    Physics2D::syncTransforms();
    for (auto& w : state().worlds) {
        for (Collider2D* c : w->colliders()) {
            float z = c->transform()->position().z;
            auto at = [z](b2Vec2 p) { return Vec3{p.x, p.y, z}; };
            for (b2Fixture* f : c->fixtures_) {
                const b2Body* b = f->GetBody();
                const b2Transform& xf = b->GetTransform();
                DebugPolyline o;
                o.color = colorOf(c, b);
                const b2Shape* s = f->GetShape();
                switch (s->GetType()) {
                case b2Shape::e_circle: {
                    auto* cs = static_cast<const b2CircleShape*>(s);
                    b2Vec2 centre = b2Mul(xf, cs->m_p);
                    for (int i = 0; i < kCircleSegments; ++i) {
                        // 24 segments put the points 15 degrees apart, from 0 to 345.
                        float a = 2 * kPi * static_cast<float>(i) / kCircleSegments;
                        o.points.push_back(at(centre + cs->m_radius * b2Vec2(std::cos(a), std::sin(a))));
                    }
                    // Copied, not moved: the spoke below still reads o.color.
                    out.push_back(o);
                    // A spoke shows the rotation.
                    out.push_back({{at(centre), at(b2Mul(xf, cs->m_p + b2Vec2(cs->m_radius, 0)))}, false, o.color});
                    // Goes on to the next fixture, past the push after the switch, because both of
                    // the circle's lines are already in out.
                    continue;
                }
                case b2Shape::e_polygon: {
                    auto* ps = static_cast<const b2PolygonShape*>(s);
                    for (int32 i = 0; i < ps->m_count; ++i) o.points.push_back(at(b2Mul(xf, ps->m_vertices[i])));
                    break;
                }
                case b2Shape::e_edge: {
                    auto* es = static_cast<const b2EdgeShape*>(s);
                    o.points = {at(b2Mul(xf, es->m_vertex1)), at(b2Mul(xf, es->m_vertex2))};
                    o.closed = false;
                    break;
                }
                // Other shape types add nothing.
                default: continue;
                }
                out.push_back(std::move(o));
            }
        }
    }
}

void Physics2DDebugDraw::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    DebugLines::addSource([](std::vector<DebugPolyline>& out) { collect(out); });
}

} // namespace engine
