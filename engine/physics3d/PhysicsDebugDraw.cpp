/*
 * Turns the world's colliders into coloured polylines for the debug line drawer. install registers
 * collect as a line source; each time it is called, collect syncs the world and outlines every
 * collider from its component settings and transform, not from the Bullet shape. The scale rules
 * here therefore repeat those of the collider classes and have to change along with them.
 */
#include "engine/physics3d/PhysicsDebugDraw.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine {

using physics3d::World;

namespace {

constexpr int kSegments = 24;
// Limit for each mesh collider: at three edges a triangle, drawing stops after 1000 triangles.
constexpr size_t kMaxMeshEdges = 3000;

// The order of the tests matters: a trigger has its own colour whatever body it sits on, and a
// collider without a body must be settled before the body is asked for its state.
Color colorOf(const Collider* c) {
    if (c->isTrigger()) return Color::rgba8(235, 80, 220);
    const Rigidbody* b = World::data(c).body;
    if (!b) return Color::rgba8(90, 220, 110);
    if (b->isKinematic()) return Color::rgba8(90, 170, 255);
    return b->isSleeping() ? Color::rgba8(150, 150, 150) : Color::rgba8(250, 215, 70);
}

// A circle of radius r around c in the plane of the unit axes u and v.
DebugPolyline circle(Vec3 c, Vec3 u, Vec3 v, float r, Color col, float from = 0, float to = 2 * kPi, bool closed = true) {
    DebugPolyline l;
    l.color = col;
    l.closed = closed;
    // A closed circle has 24 points 15 degrees apart and leaves the last edge to the closed flag.
    // An open arc has 13 points and divides by 12, so its last point lands exactly on the end
    // angle; a half circle thus keeps the 15 degree spacing.
    int n = closed ? kSegments : kSegments / 2 + 1;
    for (int i = 0; i < n; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(closed ? n : n - 1);
        l.points.push_back(c + u * (r * std::cos(a)) + v * (r * std::sin(a)));
    }
    return l;
}

void outline(const Collider* c, std::vector<DebugPolyline>& out) {
    Transform* t = c->transform();
    Quat q = t->rotation();
    Vec3 s = t->lossyScale();
    Vec3 x = q * Vec3{1, 0, 0}, y = q * Vec3{0, 1, 0}, z = q * Vec3{0, 0, 1};
    Color col = colorOf(c);
    if (auto* b = dynamic_cast<const BoxCollider*>(c)) {
        Vec3 h = Vec3::scale(b->size(), s) * 0.5f;
        Vec3 m = t->position() + q * Vec3::scale(b->center(), s);
        // Takes a sign for each local axis and returns that corner in world space.
        auto corner = [&](float a, float bb, float cc) { return m + x * (h.x * a) + y * (h.y * bb) + z * (h.z * cc); };
        // Two closed loops at the y ends give eight edges, and the four uprights below complete
        // the twelve without drawing one twice.
        for (float side : {-1.0f, 1.0f})
            out.push_back({{corner(-1, side, -1), corner(1, side, -1), corner(1, side, 1), corner(-1, side, 1)}, true, col});
        for (float a : {-1.0f, 1.0f})
            for (float cc : {-1.0f, 1.0f}) out.push_back({{corner(a, -1, cc), corner(a, 1, cc)}, false, col});
    } else if (auto* sp = dynamic_cast<const SphereCollider*>(c)) {
        // The largest axis scale keeps the sphere round: radius 0.5 under scale (1, 3, 2) is drawn
        // as 1.5.
        float r = sp->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        Vec3 m = t->position() + q * Vec3::scale(sp->center(), s);
        out.push_back(circle(m, x, y, r, col));
        out.push_back(circle(m, y, z, r, col));
        out.push_back(circle(m, z, x, r, col));
    } else if (auto* cap = dynamic_cast<const CapsuleCollider*>(c)) {
        int d = cap->direction();
        Vec3 axis = d == 0 ? x : d == 1 ? y : z;
        // The two local axes across the capsule: y and z for direction 0, x and z for 1, x and y
        // for 2.
        Vec3 u = d == 0 ? y : x, v = d == 2 ? y : z;
        float along = d == 0 ? std::fabs(s.x) : d == 1 ? std::fabs(s.y) : std::fabs(s.z);
        float across = d == 0 ? std::max(std::fabs(s.y), std::fabs(s.z))
                       : d == 1 ? std::max(std::fabs(s.x), std::fabs(s.z))
                                : std::max(std::fabs(s.x), std::fabs(s.y));
        float r = cap->radius() * across;
        // Distance from the middle to each end centre, 0.5 for the default capsule at scale 1. At
        // 0 both ends coincide and the outline is a sphere.
        float half = std::max(0.0f, cap->height() * along * 0.5f - r);
        Vec3 m = t->position() + q * Vec3::scale(cap->center(), s);
        for (float e : {-1.0f, 1.0f}) {
            Vec3 end = m + axis * (half * e);
            out.push_back(circle(end, u, v, r, col));
            // Using the outward axis as the second direction makes the half circle bulge away from
            // the middle, at either end.
            out.push_back(circle(end, u, axis * e, r, col, 0, kPi, false));
            out.push_back(circle(end, v, axis * e, r, col, 0, kPi, false));
        }
        for (Vec3 side : {u, -u, v, -v}) out.push_back({{m + side * r - axis * half, m + side * r + axis * half}, false, col});
    } else if (auto* mc = dynamic_cast<const MeshCollider*>(c); mc && mc->sharedMesh()) {
        const Mesh& mesh = *mc->sharedMesh();
        size_t edges = 0;
        for (size_t i = 0; i + 2 < mesh.triangles.size() && edges < kMaxMeshEdges; i += 3, edges += 3) {
            DebugPolyline tri{{}, true, col};
            for (int k = 0; k < 3; ++k) {
                uint32_t ix = mesh.triangles[i + static_cast<size_t>(k)];
                // A bad index leaves fewer than three points, so the triangle is dropped below, as
                // it is when the collision shape is built.
                if (ix >= mesh.vertices.size()) break;
                tri.points.push_back(t->position() + q * Vec3::scale(mesh.vertices[ix], s));
            }
            if (tri.points.size() == 3) out.push_back(std::move(tri));
        }
    }
}

}  // namespace

void PhysicsDebugDraw::collect(std::vector<DebugPolyline>& out) {
    World* w = World::existing();
    if (!w) return;
    // Pending changes are applied first, so that the bodies read by colorOf match the transforms
    // being drawn.
    w->sync();
    for (const Collider* c : w->colliders()) outline(c, out);
}

void PhysicsDebugDraw::install() {
    // Guards against a second registration, which would add every outline twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    DebugLines::addSource([](std::vector<DebugPolyline>& out) { collect(out); });
}

}  // namespace engine
