/*
 * Turns a sprite, or a white texture when there is none, into quads or a triangle fan inside the
 * given rectangle. Property changes mark the vertices dirty, and populateMesh then picks the
 * sliced, whole, straight-fill or radial path from the type and fill settings. Rectangle y grows
 * upwards while v grows downwards, so v0 belongs to the top edge throughout.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteFactory.h"

namespace engine {

void Image::setSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    setVerticesDirty();
    // The preferred size comes from the sprite, so a new one affects layout as well as the mesh.
    RectTransform::markLayoutDirty();
}

void Image::setFillAmount(float f) {
    f = clamp01(f);
    if (f == fill_) return;
    fill_ = f;
    setVerticesDirty();
}

void Image::setNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = rectTransform()) {
        // One unit per pixel at 100 pixels per unit; a 64 pixel wide sprite at 200 becomes 32
        // wide.
        float k = 100.0f / sprite_->pixelsPerUnit();
        // Bringing the anchors together makes sizeDelta the full size, not a difference from the
        // anchored area.
        rt->setAnchorMax(rt->anchorMin());
        rt->setSizeDelta({sprite_->rect().width * k, sprite_->rect().height * k});
    }
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect().width * 100.0f / sprite_->pixelsPerUnit() : 0; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect().height * 100.0f / sprite_->pixelsPerUnit() : 0; }

void Image::populateMesh(UIMesh& m, const Rect& rIn, float) {
    SpritePtr sp = sprite_ ? sprite_ : SpriteFactory::white();
    const TexturePtr& tex = sp->texture();
    float u0 = sp->u0(), u1 = sp->u1(), v0 = sp->v0(), v1 = sp->v1();
    Rect r = rIn;
    // Fits the sprite's shape inside the rectangle and centres it: a square sprite in 200 by 100
    // gets a width of 100, starting 50 in from the left.
    if (preserveAspect_ && sprite_ && sp->rect().height > 0 && r.height > 0) {
        float a = sp->rect().width / sp->rect().height;
        if (r.width / r.height > a) {
            float w = r.height * a;
            r = {r.center().x - w * 0.5f, r.y, w, r.height};
        } else {
            float h = r.width / a;
            r = {r.x, r.center().y - h * 0.5f, r.width, h};
        }
    }
    if (type_ == ImageType::Sliced && sp->border().any()) {
        const SpriteBorder& b = sp->border();
        // A larger multiplier gives thinner borders; the floor prevents a division by zero.
        float k = 100.0f / sp->pixelsPerUnit() / std::max(pixelsPerUnitMultiplier, 1e-3f);
        float bl = b.left * k, br = b.right * k, bb = b.bottom * k, bt = b.top * k;
        // Borders shrink together when the rectangle is smaller than them.
        if (bl + br > r.width && bl + br > 0) {
            float f = r.width / (bl + br);
            bl *= f;
            br *= f;
        }
        if (bb + bt > r.height && bb + bt > 0) {
            float f = r.height / (bb + bt);
            bb *= f;
            bt *= f;
        }
        float tw = float(tex->width()), th = float(tex->height());
        float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
        float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
        // Texture cuts use the unscaled border pixels, so shrunken borders still show their whole
        // source area.
        float us[4] = {u0, u0 + b.left / tw, u1 - b.right / tw, u1};
        float vs[4] = {v1, v1 - b.bottom / th, v0 + b.top / th, v0};  // bottom to top
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    m.addQuad(tex, Rect::minMax(xs[i], ys[j], xs[i + 1], ys[j + 1]), us[i], vs[j + 1], us[i + 1], vs[j]);
        return;
    }
    // A full fill needs no cutting, and a sliced image whose sprite has no border also ends up
    // here as one quad.
    if (type_ != ImageType::Filled || fill_ >= 1) {
        if (type_ == ImageType::Filled && fill_ <= 0) return;
        m.addQuad(tex, r, u0, v0, u1, v1);
        return;
    }
    if (fill_ <= 0) return;
    switch (fillMethod_) {
    case FillMethod::Horizontal: {
        float w = r.width * fill_;
        float du = (u1 - u0) * fill_;
        // Position and texture are cut alike, so the picture is revealed, not squeezed. A quarter
        // fill from the right of a 200 wide rectangle starts at 150 and shows the last quarter of
        // u.
        if (fillOrigin_ == 1) m.addQuad(tex, {r.xMax() - w, r.y, w, r.height}, u1 - du, v0, u1, v1);
        else m.addQuad(tex, {r.x, r.y, w, r.height}, u0, v0, u0 + du, v1);
        break;
    }
    case FillMethod::Vertical: {
        float h = r.height * fill_;
        float dv = (v1 - v0) * fill_;
        if (fillOrigin_ == 1) m.addQuad(tex, {r.x, r.yMax() - h, r.width, h}, u0, v0, u1, v0 + dv);
        else m.addQuad(tex, {r.x, r.y, r.width, h}, u0, v1 - dv, u1, v1);
        break;
    }
    default:
        radial(m, r, u0, v0, u1, v1);
        break;
    }
}

void Image::radial(UIMesh& m, const Rect& r, float u0, float v0, float u1, float v1) {
    // Centre, start angle (degrees, counter-clockwise from +x) and span of the fill.
    Vec2 c = r.center();
    float start = 0, span = 360;
    // Brings any origin into 0..3, negative ones too: -1 becomes 3.
    int o = ((fillOrigin_ % 4) + 4) % 4;
    switch (fillMethod_) {
    case FillMethod::Radial360:
        start = (o == 0) ? 270 : (o == 1) ? 0 : (o == 2) ? 90 : 180;
        span = 360;
        break;
    case FillMethod::Radial180:
        span = 180;
        // The centre sits on the middle of the origin edge, and the start depends on the direction
        // so that the half turn stays inside the rectangle. From the bottom, clockwise runs from
        // 180 through 90 to 0.
        if (o == 0) { c = {r.center().x, r.y}; start = clockwise_ ? 180 : 0; }
        else if (o == 1) { c = {r.xMax(), r.center().y}; start = clockwise_ ? 270 : 90; }
        else if (o == 2) { c = {r.center().x, r.yMax()}; start = clockwise_ ? 0 : 180; }
        else { c = {r.x, r.center().y}; start = clockwise_ ? 90 : 270; }
        break;
    default:  // Radial90
        span = 90;
        // Here the centre is a corner, and the quarter turn runs between the two sides that meet
        // there.
        if (o == 0) { c = {r.x, r.y}; start = clockwise_ ? 90 : 0; }
        else if (o == 1) { c = {r.x, r.yMax()}; start = clockwise_ ? 0 : 270; }
        else if (o == 2) { c = {r.xMax(), r.yMax()}; start = clockwise_ ? 270 : 180; }
        else { c = {r.xMax(), r.y}; start = clockwise_ ? 180 : 90; }
        break;
    }
    float sweep = span * fill_ * (clockwise_ ? -1.0f : 1.0f);
    // Point where a ray from c at angle a leaves the rectangle.
    auto edge = [&](float deg) {
        float a = deg * kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        // The nearest side the ray heads for gives the distance. The 1e-6 margin matters when the
        // centre lies on an edge: a sine that rounds to just below zero at 180 degrees would
        // otherwise hit the bottom edge at distance 0 and collapse the point onto the centre.
        float t = 1e30f;
        if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
        if (t > 1e29f) t = 0;
        return c + d * std::max(t, 0.0f);
    };
    auto uvOf = [&](Vec2 p) {
        float fx = r.width > 0 ? (p.x - r.x) / r.width : 0, fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vec2{lerpf(u0, u1, fx), lerpf(v1, v0, fy)};
    };
    std::vector<float> angles{start};
    // Corner directions inside the sweep keep the boundary exact.
    Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    std::vector<float> inner;
    for (auto& k : corners) {
        Vec2 d = k - c;
        // A quarter fill is centred on a corner, which then has no direction of its own.
        if (d.sqrLength() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        // Degrees from the start in the direction of the sweep; adding 720 keeps the fmod argument
        // positive. Going clockwise from 90, a corner at 45 gives 45.
        float rel = sweep >= 0 ? std::fmod(a - start + 720.0f, 360.0f) : std::fmod(start - a + 720.0f, 360.0f);
        // Corners on the first or last ray are left out, since those rays already reach them.
        if (rel > 1e-3f && rel < std::fabs(sweep) - 1e-3f) inner.push_back(rel);
    }
    std::sort(inner.begin(), inner.end());
    for (float rel : inner) angles.push_back(start + (sweep >= 0 ? rel : -rel));
    angles.push_back(start + sweep);
    std::vector<UIVertex> v;
    std::vector<uint32_t> idx;
    v.push_back({c, uvOf(c), Color::white()});
    for (float a : angles) {
        Vec2 p = edge(a);
        v.push_back({p, uvOf(p), Color::white()});
    }
    // Vertex 0 is the centre, and each neighbouring pair of rim points makes a triangle. A
    // clockwise quarter of a square from the top has rim points at 90, 45 and 0 degrees, so two
    // triangles.
    for (uint32_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0u, i, i + 1});
    m.addTriangles(sprite_ ? sprite_->texture() : SpriteFactory::white()->texture(), v, idx);
}

} // namespace engine
