/*
 * Takes the mesh from the MeshFilter beside it, moves its vertices into world space once, then
 * culls, lights and submits the triangles one by one. Light direction and ambient come from the
 * pipeline's shared values, read at each draw.
 */
#include "engine/render/MeshRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

bool MeshRenderer::worldBounds(Vec3& center, float& radius) const {
    auto* f = gameObject()->getComponent<MeshFilter>();
    if (!f || !f->mesh || f->mesh->triangles.empty()) return false;
    Vec3 s = transform()->lossyScale();
    center = transform()->position();
    // The largest absolute scale keeps the sphere big enough under uneven or mirrored scaling;
    // scale (1, -3, 2) triples the radius.
    radius = f->mesh->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return true;
}

void MeshRenderer::draw(RenderContext& ctx, const Camera& cam) {
    auto* f = gameObject()->getComponent<MeshFilter>();
    if (!f || !f->mesh) return;
    const Mesh& mesh = *f->mesh;
    const Transform* t = transform();
    Matrix4x4 m = Matrix4x4::trs(t->position(), t->rotation(), t->lossyScale());
    std::vector<Vec3> w(mesh.vertices.size());
    for (size_t i = 0; i < w.size(); ++i) w[i] = m.multiplyPoint3x4(mesh.vertices[i]);
    Vec3 camPos = cam.transform()->position();
    Vec3 fwd = cam.transform()->forward();
    Vec3 light = RenderPipeline::lightDirection.normalized();
    float amb = RenderPipeline::ambient;
    // A mirrored transform flips the winding.
    Vec3 s = t->lossyScale();
    // An odd number of negative scale factors makes the product negative; two of them amount to a
    // rotation and keep the winding.
    bool mirrored = s.x * s.y * s.z < 0;
    const Texture* tex = material.texture.get();
    for (size_t k = 0; k + 2 < mesh.triangles.size(); k += 3) {
        uint32_t ia = mesh.triangles[k], ib = mesh.triangles[k + 1], ic = mesh.triangles[k + 2];
        // A triangle naming a vertex that does not exist is skipped rather than read out of
        // bounds.
        if (ia >= w.size() || ib >= w.size() || ic >= w.size()) continue;
        Vec3 a = w[ia], b = w[ib], c = w[ic];
        Vec3 n = Vec3::cross(b - a, c - a);
        if (mirrored) n = -n;
        Vec3 ctr = (a + b + c) / 3.0f;
        // Orthographic view rays are parallel, so one direction serves all triangles; in
        // perspective it depends on where the triangle is.
        Vec3 toCam = cam.orthographic ? -fwd : camPos - ctr;
        bool front = Vec3::dot(n, toCam) > 0;
        if (!front && !mesh.doubleSided) continue;
        Vec3 nn = n.normalized();
        // The back of a double-sided face is lit with its normal turned to the viewer.
        if (!front) nn = -nn;
        // Facing the light gives 1 and facing away gives the ambient level. With ambient 0.4 and
        // the light 60 degrees off the normal, it is 0.4 + 0.6 * 0.5 = 0.7.
        float lit = shaded ? amb + (1 - amb) * std::max(0.0f, -Vec3::dot(nn, light)) : 1.0f;
        uint32_t cols[3];
        for (int i = 0; i < 3; ++i) {
            Color base = material.color;
            uint32_t vi = mesh.triangles[k + i];
            // The colour list may be shorter than the vertex list; vertices past its end keep the
            // plain material colour.
            if (vi < mesh.colors.size()) {
                const Color& vc = mesh.colors[vi];
                base = {base.r * vc.r, base.g * vc.g, base.b * vc.b, base.a * vc.a};
            }
            cols[i] = packColor({base.r * lit, base.g * lit, base.b * lit, base.a});
        }
        Vec3 pts[3] = {a, b, c};
        Vec2 uvs[3] = {{0, 1}, {1, 1}, {0.5f, 0}};
        // Depth is measured at the centroid along the view axis, and the key is set anew before
        // each triangle is added.
        ctx.setKey(sortingLayerID, sortingOrder, Vec3::dot(ctr - camPos, fwd) + depthBias);
        ctx.addWorldPolygon(tex, pts, uvs, cols, 3, material.blend);
    }
}

} // namespace engine
