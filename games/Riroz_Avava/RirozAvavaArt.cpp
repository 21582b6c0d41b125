#include "games/Riroz_Avava/RirozAvavaArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"

namespace Quorvel_RirozAvava {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

// Adds a triangle wound so that it faces `outward`.
void tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c});
    if (Vec3::dot(Vec3::cross(b - a, c - a), outward) >= 0) m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
    else m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1});
}
void quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    tri(m, a, b, c, outward);
    tri(m, a, c, d, outward);
}

// --- icons: shapes rasterised with 4 x 4 samples per pixel --------------------------------

using Shape = std::function<bool(float x, float y)>;  // x, y in 0..1, y down
struct Layer {
    Shape inside;
    Color color;
};

SpritePtr paint(const std::string& name, int size, const std::vector<Layer>& layers) {
    auto tex = std::make_shared<Texture>(size, size, 0);
    constexpr int kSub = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;  // premultiplied
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSub) / size, y = (py + (sy + 0.5f) / kSub) / size;
                    float cr = 0, cg = 0, cb = 0, ca = 0;
                    for (const Layer& l : layers) {
                        if (!l.inside(x, y)) continue;
                        const float la = l.color.a;
                        cr = l.color.r * la + cr * (1 - la);
                        cg = l.color.g * la + cg * (1 - la);
                        cb = l.color.b * la + cb * (1 - la);
                        ca = la + ca * (1 - la);
                    }
                    r += cr, g += cg, b += cb, a += ca;
                }
            }
            constexpr float n = kSub * kSub;
            a /= n;
            if (a <= 0) continue;
            tex->setPixel(px, py, packColor({r / n / a, g / n / a, b / n / a, a}));
        }
    }
    tex->markChanged();
    return Sprite::create(tex, name);
}

Shape round(float cx, float cy, float radius) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}
Shape ring(float cx, float cy, float outer, float inner) {
    return [=](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    };
}
// Within half-width w of the segment a-b.
Shape stroke(float ax, float ay, float bx, float by, float w) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
        return ex * ex + ey * ey <= w * w;
    };
}
Shape polygon(std::vector<Vec2> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > y) != (pts[j].y > y) && x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        return in;
    };
}
Shape either(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}

const Color kInk = Color::rgba8(34, 38, 52);
const Color kWhite = Color::white();
const Color kRed = Color::rgba8(226, 58, 58);
const Color kGreen = Color::rgba8(46, 170, 92);

} // namespace

MeshPtr RirozAvavaArt::walls(Vec3 size) {
    auto m = std::make_shared<Mesh>();
    const float x = size.x / 2, y = size.y / 2, z = size.z / 2;
    quad(*m, {x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}, {1, 0, 0});
    quad(*m, {-x, -y, -z}, {-x, y, -z}, {-x, y, z}, {-x, -y, z}, {-1, 0, 0});
    quad(*m, {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}, {0, 0, 1});
    quad(*m, {-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z}, {0, 0, -1});
    return m;
}

MeshPtr RirozAvavaArt::gableRoof(float w, float h, float d) {
    auto m = std::make_shared<Mesh>();
    const float x = w / 2, z = d / 2;
    const Vec3 lb{-x, 0, -z}, rb{x, 0, -z}, tb{0, h, -z}, lf{-x, 0, z}, rf{x, 0, z}, tf{0, h, z};
    tri(*m, lb, rb, tb, {0, 0, -1});
    tri(*m, lf, rf, tf, {0, 0, 1});
    quad(*m, lb, tb, tf, lf, {-h, x, 0});
    quad(*m, rb, tb, tf, rf, {h, x, 0});
    quad(*m, lb, rb, rf, lf, {0, -1, 0});
    return m;
}

MeshPtr RirozAvavaArt::hipRoof(float w, float h, float d) {
    auto m = std::make_shared<Mesh>();
    const float x = w / 2, z = d / 2;
    const Vec3 a{-x, 0, -z}, b{x, 0, -z}, c{x, 0, z}, e{-x, 0, z}, top{0, h, 0};
    tri(*m, a, b, top, {0, h, -z * 2});
    tri(*m, b, c, top, {x * 2, h, 0});
    tri(*m, c, e, top, {0, h, z * 2});
    tri(*m, e, a, top, {-x * 2, h, 0});
    quad(*m, a, b, c, e, {0, -1, 0});
    return m;
}

MeshPtr RirozAvavaArt::grid(float w, float d, int cellsX, int cellsZ) {
    auto m = std::make_shared<Mesh>();
    const float cw = w / cellsX, cd = d / cellsZ;
    for (int i = 0; i < cellsX; ++i)
        for (int k = 0; k < cellsZ; ++k) {
            const float x0 = -w / 2 + i * cw, z0 = -d / 2 + k * cd;
            quad(*m, {x0, 0, z0}, {x0 + cw, 0, z0}, {x0 + cw, 0, z0 + cd}, {x0, 0, z0 + cd}, {0, 1, 0});
        }
    return m;
}

MeshPtr RirozAvavaArt::gradientQuad(float w, float h, Color bottom, Color top) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    m->colors = {bottom, bottom, top, top};
    // Seen from -z: counter-clockwise as seen from there.
    m->triangles = {0, 2, 1, 0, 3, 2};
    return m;
}

MeshPtr RirozAvavaArt::disc(float radius, int segments) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        tri(*m, {0, 0, 0}, {radius * std::cos(a0), radius * std::sin(a0), 0}, {radius * std::cos(a1), radius * std::sin(a1), 0},
            {0, 0, -1});
    }
    return m;
}

MeshPtr RirozAvavaArt::hills(float w, float h, int humps, unsigned seed) {
    auto m = std::make_shared<Mesh>();
    constexpr int kSteps = 64;
    std::vector<float> height(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        float v = 0;
        for (int k = 0; k < 3; ++k) {
            const float phase = static_cast<float>((seed * 37u + k * 101u) % 360u) * kPi / 180;
            v += std::sin(t * kPi * humps * (k + 1) * 0.5f + phase) / (k + 1);
        }
        height[i] = h * (0.55f + 0.3f * v);
    }
    for (int i = 0; i < kSteps; ++i) {
        const float x0 = -w / 2 + w * i / kSteps, x1 = -w / 2 + w * (i + 1) / kSteps;
        quad(*m, {x0, 0, 0}, {x1, 0, 0}, {x1, height[i + 1], 0}, {x0, height[i], 0}, {0, 0, -1});
    }
    return m;
}

MeshRenderer* RirozAvavaArt::part(GameObject* parent, const std::string& name, MeshPtr mesh, Vec3 localPos, Color color,
                                  int sortingOrder, Vec3 euler) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(localPos);
    if (euler.x != 0 || euler.y != 0 || euler.z != 0) go->transform()->setLocalEulerAngles(euler);
    go->addComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* r = go->addComponent<MeshRenderer>();
    r->material.color = color;
    r->sortingOrder = sortingOrder;
    return r;
}

SpritePtr RirozAvavaArt::arrowIcon(bool left) {
    const float s = left ? -1 : 1;
    auto px = [s](float x) { return 0.5f + s * (x - 0.5f); };
    std::vector<Vec2> head = {{px(0.56f), 0.2f}, {px(0.9f), 0.5f}, {px(0.56f), 0.8f}};
    Shape arrow = either(polygon(head), [=](float x, float y) {
        const float lo = std::min(px(0.12f), px(0.6f)), hi = std::max(px(0.12f), px(0.6f));
        return x >= lo && x <= hi && y >= 0.4f && y <= 0.6f;
    });
    return paint(left ? "RirozArrowLeft" : "RirozArrowRight", 128, {{arrow, kInk}});
}

SpritePtr RirozAvavaArt::noThrowIcon() {
    return paint("RirozNoThrow", 128,
                 {{round(0.5f, 0.5f, 0.4f), kWhite},
                  {ring(0.5f, 0.5f, 0.46f, 0.35f), kRed},
                  {stroke(0.25f, 0.25f, 0.75f, 0.75f, 0.06f), kRed}});
}

SpritePtr RirozAvavaArt::successMark() {
    return paint("RirozSuccess", 160,
                 {{round(0.5f, 0.5f, 0.48f), kGreen},
                  {either(stroke(0.27f, 0.52f, 0.44f, 0.68f, 0.065f), stroke(0.44f, 0.68f, 0.74f, 0.33f, 0.065f)), kWhite}});
}

SpritePtr RirozAvavaArt::failMark() {
    return paint("RirozFail", 160,
                 {{round(0.5f, 0.5f, 0.48f), kRed},
                  {either(stroke(0.32f, 0.32f, 0.68f, 0.68f, 0.065f), stroke(0.68f, 0.32f, 0.32f, 0.68f, 0.065f)), kWhite}});
}

} // namespace Quorvel_RirozAvava
