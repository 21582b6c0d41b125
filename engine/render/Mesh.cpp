/*
 * Generates the primitive meshes as vertex and index lists centred on the local origin. Sphere and
 * cylinder emit triangles without care for winding and let orientOutward() settle it at the end,
 * while box, plane and quad fix their winding as they build.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Convex shapes around the origin: every face turned to look away from the centre.
void orientOutward(Mesh& m) {
    for (size_t k = 0; k + 2 < m.triangles.size(); k += 3) {
        Vec3 a = m.vertices[m.triangles[k]], b = m.vertices[m.triangles[k + 1]], c = m.vertices[m.triangles[k + 2]];
        // The centroid serves as the outward direction, which holds only for a convex shape around
        // the origin. When the normal points against it, swapping two indices flips the face.
        if (Vec3::dot(Vec3::cross(b - a, c - a), (a + b + c) / 3.0f) < 0) std::swap(m.triangles[k + 1], m.triangles[k + 2]);
    }
}
} // namespace

std::shared_ptr<Mesh> Mesh::box(Vec3 s) {
    auto m = std::make_shared<Mesh>();
    Vec3 h = s * 0.5f;
    // Four corners per face, counter-clockwise seen from outside.
    const Vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& nn : n) {
        // u has to be perpendicular to the normal: the y axis serves the four side faces, and the
        // x axis replaces it for top and bottom.
        Vec3 u = std::fabs(nn.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = Vec3::cross(nn, u);
        // Faces do not share corners, so the box has 24 vertices and base moves on by 4 per face.
        uint32_t base = static_cast<uint32_t>(m->vertices.size());
        Vec3 c = Vec3::scale(nn, h);
        Vec3 uu = Vec3::scale(u, h), vv = Vec3::scale(v, h);
        m->vertices.push_back(c - uu - vv);
        m->vertices.push_back(c + uu - vv);
        m->vertices.push_back(c + uu + vv);
        m->vertices.push_back(c - uu + vv);
        // cross(u, v) == n for this basis? make it so.
        bool ccw = Vec3::dot(Vec3::cross(u, v), nn) > 0;
        if (ccw) m->triangles.insert(m->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else m->triangles.insert(m->triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    return m;
}

// Each ring stores seg + 1 vertices, the last at the same place as the first, so the faces at the
// seam need no wrap-around.
std::shared_ptr<Mesh> Mesh::sphere(float r, int seg, int rings) {
    auto m = std::make_shared<Mesh>();
    seg = std::max(seg, 3);
    rings = std::max(rings, 2);
    for (int j = 0; j <= rings; ++j) {
        float phi = kPi * j / rings;  // 0 at the top
        for (int i = 0; i <= seg; ++i) {
            float th = 2 * kPi * i / seg;
            m->vertices.push_back({r * std::sin(phi) * std::cos(th), r * std::cos(phi), r * std::sin(phi) * std::sin(th)});
        }
    }
    auto at = [&](int j, int i) { return static_cast<uint32_t>(j * (seg + 1) + i); };
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < seg; ++i) {
            uint32_t a = at(j, i), b = at(j + 1, i), c = at(j + 1, i + 1), d = at(j, i + 1);
            // On the first ring a and d meet at the pole, and on the last b and c do, so the
            // triangle that would have no area is left out. The default 16 by 10 sphere has 288
            // triangles.
            if (j != 0) m->triangles.insert(m->triangles.end(), {a, d, b});
            if (j != rings - 1) m->triangles.insert(m->triangles.end(), {d, c, b});
        }
    orientOutward(*m);
    return m;
}

std::shared_ptr<Mesh> Mesh::cylinder(float r, float hgt, int seg) {
    auto m = std::make_shared<Mesh>();
    seg = std::max(seg, 3);
    float h = hgt * 0.5f;
    // Rim vertices come in pairs, bottom at 2i and top at 2i + 1, followed by the two cap centres.
    // With 16 segments the centres are 32 and 33.
    for (int i = 0; i < seg; ++i) {
        float th = 2 * kPi * i / seg;
        m->vertices.push_back({r * std::cos(th), -h, r * std::sin(th)});
        m->vertices.push_back({r * std::cos(th), h, r * std::sin(th)});
    }
    uint32_t top = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({0, h, 0});
    uint32_t bottom = top + 1;
    m->vertices.push_back({0, -h, 0});
    for (int i = 0; i < seg; ++i) {
        uint32_t b0 = static_cast<uint32_t>(2 * i), t0 = b0 + 1;
        // The modulo joins the last segment to the first: with 16 segments, i = 15 connects
        // vertices 30 and 31 to 0 and 1.
        uint32_t b1 = static_cast<uint32_t>(2 * ((i + 1) % seg)), t1 = b1 + 1;
        m->triangles.insert(m->triangles.end(), {b0, t0, t1, b0, t1, b1});
        m->triangles.insert(m->triangles.end(), {top, t1, t0});
        m->triangles.insert(m->triangles.end(), {bottom, b0, b1});
    }
    orientOutward(*m);
    return m;
}

std::shared_ptr<Mesh> Mesh::plane(float size) {
    auto m = std::make_shared<Mesh>();
    float h = size * 0.5f;
    m->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    // The winding is written by hand because a face through the origin has a centroid at right
    // angles to its normal, so orientOutward() could not tell its sides apart.
    m->triangles = {0, 1, 2, 0, 2, 3};  // cross points +y
    return m;
}

std::shared_ptr<Mesh> Mesh::quad(float size) {
    auto m = std::make_shared<Mesh>();
    float h = size * 0.5f;
    m->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    m->triangles = {0, 2, 1, 0, 3, 2};  // cross points -z
    return m;
}

// The distance of the farthest vertex from the origin, not the tightest sphere, so an off-centre
// mesh gets a larger one. An empty mesh gives 0.
float Mesh::radius() const {
    float r = 0;
    for (auto& v : vertices) r = std::max(r, v.length());
    return r;
}

} // namespace engine
