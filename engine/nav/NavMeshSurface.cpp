/*
 * Gathers scene geometry into one BakeInput and hands it to the NavWorld to build the mesh.
 * Sources become world-space triangles, either from their mesh or from a box, with a walkable flag
 * per triangle; obstacles become sets of corner points. Inactive components are left out. The
 * surface passes itself along as owner, so that destroying it clears only a mesh it baked.
 */
#include "engine/nav/NavMeshSurface.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

// The eight corners of a local box through the transform.
std::vector<Vec3> boxCorners(const Transform* t, Vec3 center, Vec3 size) {
    std::vector<Vec3> out;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on x, y and z: i = 5 gives (0.5, -0.5, 0.5). The face
        // table in addBox relies on this numbering.
        Vec3 c{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        out.push_back(t->transformPoint(center + Vec3::scale(c, size)));
    }
    return out;
}

void addBox(nav::BakeInput& in, const std::vector<Vec3>& k, bool walkable) {
    // Indices are relative to this box, so they are shifted by the vertices already collected.
    int base = static_cast<int>(in.vertices.size());
    in.vertices.insert(in.vertices.end(), k.begin(), k.end());
    Vec3 mid{};
    for (const Vec3& p : k) mid += p * 0.125f;
    // Each face as two triangles, wound to face out of the box.
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : faces) {
        Vec3 a = k[f[0]], b = k[f[1]], c = k[f[2]];
        Vec3 n = Vec3::cross(b - a, c - a);
        Vec3 fc = (a + c) * 0.5f;
        // The normal is compared with the direction from the box's middle to the face's centre, so
        // the winding comes out right even under a mirroring scale. For an unscaled unit box the
        // first face has normal (1, 0, 0) but lies at x = -0.5; the dot product is negative and 0,
        // 2, 6, 4 turns into 0, 4, 6, 2.
        bool flip = Vec3::dot(n, fc - mid) < 0;
        int q[4] = {f[0], f[1], f[2], f[3]};
        if (flip) std::swap(q[1], q[3]);
        for (int tri : {0, 1}) {
            // The quad is split along its q[0] to q[2] diagonal into (q0, q1, q2) and (q0, q2,
            // q3).
            int i1 = tri == 0 ? q[1] : q[2], i2 = tri == 0 ? q[2] : q[3];
            in.triangles.insert(in.triangles.end(), {base + q[0], base + i1, base + i2});
            in.walkable.push_back(walkable);
        }
    }
}

}  // namespace

bool NavMeshSurface::buildNavMesh() {
    nav::BakeInput in;
    std::vector<NavMeshSource*> sources =
        collectObjects == CollectObjects::Children ? gameObject()->getComponentsInChildren<NavMeshSource>()
                                                   : Engine::findObjectsOfType<NavMeshSource>();
    for (NavMeshSource* s : sources) {
        if (!s->isActiveAndEnabled()) continue;
        bool walkable = s->area == NavMeshArea::Walkable;
        auto* f = s->getComponent<MeshFilter>();
        // A missing or empty mesh falls back to the box, even with useMesh on.
        if (s->useMesh && f && f->mesh && !f->mesh->vertices.empty()) {
            const Mesh& m = *f->mesh;
            int base = static_cast<int>(in.vertices.size());
            for (const Vec3& v : m.vertices) in.vertices.push_back(s->transform()->transformPoint(v));
            // Leftover indices that do not fill a triple are ignored. A triangle that points past
            // the vertices is skipped before its flag is added, which keeps the walkable list in
            // step with the triangles.
            for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
                if (m.triangles[i] >= m.vertices.size() || m.triangles[i + 1] >= m.vertices.size() ||
                    m.triangles[i + 2] >= m.vertices.size())
                    continue;
                in.triangles.insert(in.triangles.end(), {base + static_cast<int>(m.triangles[i]), base + static_cast<int>(m.triangles[i + 1]),
                                                         base + static_cast<int>(m.triangles[i + 2])});
                in.walkable.push_back(walkable);
            }
        } else {
            addBox(in, boxCorners(s->transform(), s->center, s->size), walkable);
        }
    }
    std::vector<NavMeshObstacle*> obstacles =
        collectObjects == CollectObjects::Children ? gameObject()->getComponentsInChildren<NavMeshObstacle>()
                                                   : Engine::findObjectsOfType<NavMeshObstacle>();
    Vec3 up = plane == NavMeshPlane::XZ ? Vec3{0, 1, 0} : Vec3{0, 0, -1};
    // Together with the x axis this spans the map's plane, so the cylinder's rim is always drawn
    // flat in it.
    Vec3 across = plane == NavMeshPlane::XZ ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    for (NavMeshObstacle* o : obstacles) {
        if (!o->isActiveAndEnabled()) continue;
        nav::BakeInput::Volume v;
        if (o->shape == NavMeshObstacleShape::Box) {
            v.corners = boxCorners(o->transform(), o->center, o->size);
        } else {
            Transform* t = o->transform();
            Vec3 s = t->lossyScale();
            // The largest absolute scale is used, so the cylinder stays round and covers the
            // widest axis: radius 0.5 under scale (2, 1, -3) becomes 1.5.
            float r = o->radius * std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
            Vec3 c = t->transformPoint(o->center);
            // Twelve rim points 30 degrees apart, each with a bottom and a top corner, make 24
            // points; i = 3 lies at 90 degrees, straight along across.
            for (int i = 0; i < 12; ++i) {
                float a = static_cast<float>(i) * kPi / 6;
                Vec3 rim = c + Vec3{1, 0, 0} * (r * std::cos(a)) + across * (r * std::sin(a));
                v.corners.push_back(rim - up * (o->height * 0.5f));
                v.corners.push_back(rim + up * (o->height * 0.5f));
            }
        }
        in.obstacles.push_back(std::move(v));
    }
    nav::BakeSettings st;
    st.plane = plane;
    st.radius = agentRadius;
    st.height = agentHeight;
    st.climb = agentClimb;
    st.maxSlope = agentMaxSlope;
    st.cellSize = cellSize;
    return nav::NavWorld::get().bake(in, st, this);
}

void NavMeshSurface::onDestroy() {
    // Another surface may have baked since, and its mesh must survive this one's destruction.
    if (nav::NavWorld* w = nav::NavWorld::existing(); w && w->ownedBy(this)) w->clear();
}

} // namespace engine
