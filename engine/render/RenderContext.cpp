/*
 * Projects geometry to target pixels and hands it to a DrawList, either at once or through a
 * sorting buffer. When buffered, each add call stores an item with the current sort key, clip and
 * exclusion, and puts its vertices and indices in shared arrays. flush() sorts the items and
 * replays them, so a buffered context shows nothing until it is flushed. Without a camera, world
 * coordinates are taken as screen pixels.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

RenderContext::RenderContext(DrawList& list, const Camera* camera, bool buffered)
    : list_(list), camera_(camera), buffered_(buffered) {}

bool RenderContext::worldToTarget(Vec3 w, Vec2& out, float* viewDepth) const {
    if (!camera_) {
        out = screenToTarget(w.xy());
        if (viewDepth) *viewDepth = w.z;
        return true;
    }
    Vec3 v = camera_->worldToView(w);
    if (viewDepth) *viewDepth = v.z;
    // Perspective divides by depth, so a point at or behind the eye has no usable projection.
    // viewDepth is already written at this point, but out is not.
    if (!camera_->orthographic && v.z <= 1e-5f) return false;
    Vec2 n = camera_->viewToNdc(v);
    Rect pr = camera_->pixelRect();
    // NDC -1..1 maps onto the camera's pixel rectangle: n.x = 0 with pr.x = 100 and width 400
    // lands at x = 300.
    out = screenToTarget({pr.x + (n.x * 0.5f + 0.5f) * pr.width, pr.y + (n.y * 0.5f + 0.5f) * pr.height});
    return true;
}

void RenderContext::addQuad(const Texture* tex, const DrawVertex q[4], BlendMode blend) {
    if (!buffered_) {
        list_.addQuad(tex, q, blend);
        return;
    }
    // Clip and exclusion are captured now, because the list's own may change before flush()
    // replays the item.
    Item it{layer_, order_, depth_, static_cast<uint32_t>(items_.size()), static_cast<uint32_t>(verts_.size()), 4,
            static_cast<uint32_t>(idx_.size()), 6, tex, blend, list_.clip(), list_.exclude(), list_.hasExclude(), true};
    verts_.insert(verts_.end(), q, q + 4);
    // Indices count from the item's own first vertex, since flush() passes a pointer to that
    // vertex.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx_.push_back(i);
    items_.push_back(it);
}

void RenderContext::addTriangles(const Texture* tex, const DrawVertex* v, int nv, const uint32_t* idx, int ni, BlendMode blend) {
    if (!buffered_) {
        list_.addTriangles(tex, v, nv, idx, ni, blend);
        return;
    }
    Item it{layer_, order_, depth_, static_cast<uint32_t>(items_.size()), static_cast<uint32_t>(verts_.size()),
            static_cast<uint32_t>(nv), static_cast<uint32_t>(idx_.size()), 0, tex, blend, list_.clip(), list_.exclude(),
            list_.hasExclude(), false};
    verts_.insert(verts_.end(), v, v + nv);
    // Without an index array, each three consecutive vertices form a triangle.
    if (idx) {
        idx_.insert(idx_.end(), idx, idx + ni);
        it.indexCount = static_cast<uint32_t>(ni);
    } else {
        for (int i = 0; i < nv; ++i) idx_.push_back(static_cast<uint32_t>(i));
        it.indexCount = static_cast<uint32_t>(nv);
    }
    items_.push_back(it);
}

void RenderContext::addWorldPolygon(const Texture* tex, const Vec3* pts, const Vec2* uvs, const uint32_t* colors, int n,
                                    BlendMode blend) {
    if (n < 3) return;
    struct PV {
        Vec3 v;
        Vec2 uv;
        Color c;
    };
    // Into view space, then clip against the near plane (perspective only needs it to project).
    PV buf[16], out[20];
    // Points past the sixteenth are ignored. Cutting a convex polygon with one plane adds at most
    // one vertex, so the 17 possible results fit in out.
    int m = std::min(n, 16);
    for (int i = 0; i < m; ++i) {
        buf[i].v = camera_ ? camera_->worldToView(pts[i]) : pts[i];
        buf[i].uv = uvs ? uvs[i] : Vec2{};
        buf[i].c = colors ? unpackColor(colors[i]) : Color::white();
    }
    int k = m;
    PV* src = buf;
    if (camera_) {
        float nearZ = camera_->nearClipPlane;
        int o = 0;
        // Walks the edges a to b, keeping a when it is in front of the plane and adding the
        // crossing point when the ends lie on different sides. With a.z = 1, b.z = 0 and nearZ =
        // 0.25, t is 0.75. Texture coordinates and colours are cut at the same t.
        for (int i = 0; i < m; ++i) {
            const PV& a = src[i];
            const PV& b = src[(i + 1) % m];
            bool ain = a.v.z >= nearZ, bin = b.v.z >= nearZ;
            if (ain) out[o++] = a;
            if (ain != bin && o < 20) {
                float t = (nearZ - a.v.z) / (b.v.z - a.v.z);
                out[o++] = {Vec3::lerp(a.v, b.v, t), Vec2::lerp(a.uv, b.uv, t), Color::lerp(a.c, b.c, t)};
            }
        }
        if (o < 3) return;
        // Everything beyond the far plane is dropped whole.
        bool allFar = true;
        for (int i = 0; i < o; ++i) allFar &= out[i].v.z > camera_->farClipPlane;
        if (allFar) return;
        src = out;
        k = o;
    }
    DrawVertex dv[20];
    Rect pr = camera_ ? camera_->pixelRect() : Rect{};
    for (int i = 0; i < k; ++i) {
        Vec2 p;
        if (camera_) {
            Vec2 nd = camera_->viewToNdc(src[i].v);
            p = screenToTarget({pr.x + (nd.x * 0.5f + 0.5f) * pr.width, pr.y + (nd.y * 0.5f + 0.5f) * pr.height});
        } else {
            p = screenToTarget(src[i].v.xy());
        }
        dv[i] = {p.x, p.y, src[i].uv.x, src[i].uv.y, packColor(src[i].c)};
    }
    // This also catches a triangle that lost one corner to the near plane, as the cut leaves four
    // points.
    if (k == 4) {
        addQuad(tex, dv, blend);
        return;
    }
    // A fan of k points has k - 2 triangles, so the 17-point maximum needs 45 indices.
    uint32_t idx[54];
    int ni = 0;
    for (int i = 1; i + 1 < k; ++i) {
        idx[ni++] = 0;
        idx[ni++] = static_cast<uint32_t>(i);
        idx[ni++] = static_cast<uint32_t>(i + 1);
    }
    addTriangles(tex, dv, k, idx, ni, blend);
}

void RenderContext::flush() {
    if (!buffered_) return;
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // far first
        // Equal keys keep the order in which they were added, which keeps coplanar items from
        // swapping between frames.
        return a.seq < b.seq;
    });
    // Replaying overwrites the list's clip for each item, so the caller's clip is put back
    // afterwards; the exclusion is left switched off.
    ClipRect saved = list_.clip();
    for (const Item& it : items_) {
        list_.setClip(it.clip);
        list_.setExclude(it.hasExclude, it.exclude);
        if (it.quad) list_.addQuad(it.texture, &verts_[it.firstVertex], it.blend);
        else
            list_.addTriangles(it.texture, &verts_[it.firstVertex], static_cast<int>(it.vertexCount), &idx_[it.firstIndex],
                               static_cast<int>(it.indexCount), it.blend);
    }
    list_.setClip(saved);
    list_.setExclude(false);
    items_.clear();
    verts_.clear();
    idx_.clear();
}

} // namespace engine
