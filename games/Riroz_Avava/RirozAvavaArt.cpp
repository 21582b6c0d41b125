/*
 * Builds meshes and icons from plain numbers, with no asset files. Most shapes go through tri and
 * quad, which append loose triangles to a mesh and turn them to face a given direction. The part
 * method then hangs a finished mesh on a new child object with its colour and draw order. The
 * icons take a separate path: paint makes a square texture, lets a callback draw on it and wraps
 * it as a sprite.
 */
#include "games/Riroz_Avava/RirozAvavaArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace Quorvel_RirozAvava {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

// Adds a triangle wound so that it faces `outward`.
void tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    // The three corners get vertices of their own instead of shared ones, so neighbouring faces
    // stay apart and can be shaded flat. The base index has to be read before the insert moves the
    // end.
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c});
    // Just the sign of the dot product counts, so the outward vector needs no unit length and may
    // be off the true normal, as long as it points to the proper side.
    if (Vec3::dot(Vec3::cross(b - a, c - a), outward) >= 0) m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
    else m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1});
}
// The corners must follow the outline in order, because the cut runs from a to c; a crossed order
// would give overlapping triangles.
void quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    tri(m, a, b, c, outward);
    tri(m, a, c, d, outward);
}

const Color kInk = Color::rgba8(34, 38, 52);
const Color kWhite = Color::white();
const Color kRed = Color::rgba8(226, 58, 58);

// The callback gets the size as a float, so that shapes are given as fractions of it. The texture
// is marked as changed once the drawing is done.
SpritePtr paint(const std::string& name, int size, const std::function<void(Painter&, float)>& draw) {
    auto tex = std::make_shared<Texture>(size, size, 0);
    Painter p(*tex);
    draw(p, static_cast<float>(size));
    tex->markChanged();
    return Sprite::create(tex, name);
}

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
    // These are true normals of the slopes: with w 2.8 and h 1.2 the left slope runs along (1.4,
    // 1.2), and (-1.2, 1.4) is at right angles to it.
    quad(*m, lb, tb, tf, lf, {-h, x, 0});
    quad(*m, rb, tb, tf, rf, {h, x, 0});
    quad(*m, lb, rb, rf, lf, {0, -1, 0});
    return m;
}

MeshPtr RirozAvavaArt::hipRoof(float w, float h, float d) {
    auto m = std::make_shared<Mesh>();
    const float x = w / 2, z = d / 2;
    const Vec3 a{-x, 0, -z}, b{x, 0, -z}, c{x, 0, z}, e{-x, 0, z}, top{0, h, 0};
    // The side directions are rough, not exact normals; they settle the winding and are not
    // stored.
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
            // Cells are laid out from the corner so that the grid is centred on its origin: 140 x
            // 150 in 14 x 15 cells gives 210 cells of 10 x 10.
            const float x0 = -w / 2 + i * cw, z0 = -d / 2 + k * cd;
            quad(*m, {x0, 0, z0}, {x0 + cw, 0, z0}, {x0 + cw, 0, z0 + cd}, {x0, 0, z0 + cd}, {0, 1, 0});
        }
    return m;
}

MeshPtr RirozAvavaArt::gradientQuad(float w, float h, Color bottom, Color top) {
    auto m = std::make_shared<Mesh>();
    // Written by hand because the colours go by vertex: the colour list must keep the order of
    // these four corners, two at the bottom and two at the top.
    m->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    m->colors = {bottom, bottom, top, top};
    // Seen from -z: counter-clockwise as seen from there.
    m->triangles = {0, 2, 1, 0, 3, 2};
    return m;
}

MeshPtr RirozAvavaArt::disc(float radius, int segments) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i < segments; ++i) {
        // 24 segments give slices of 15 degrees. A slice ends at the angle where the next begins,
        // computed by the same expression, so no gap opens between them.
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        tri(*m, {0, 0, 0}, {radius * std::cos(a0), radius * std::sin(a0), 0}, {radius * std::cos(a1), radius * std::sin(a1), 0},
            {0, 0, -1});
    }
    return m;
}

MeshPtr RirozAvavaArt::hills(float w, float h, int humps, unsigned seed) {
    auto m = std::make_shared<Mesh>();
    constexpr int kSteps = 64;
    // 64 strips need 65 heights, since strip i reads both i and i + 1.
    std::vector<float> height(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        float v = 0;
        for (int k = 0; k < 3; ++k) {
            // The seed fixes the phases, so the same seed gives the same skyline: seed 3 gives
            // 111, 212 and 313 degrees.
            const float phase = static_cast<float>((seed * 37u + k * 101u) % 360u) * kPi / 180;
            v += std::sin(t * kPi * humps * (k + 1) * 0.5f + phase) / (k + 1);
        }
        // The three waves have weights 1, 1/2 and 1/3, so v stays within about 1.83 either way and
        // the height between 0 and 1.1 h. For h 14 the top is at most 15.4, and the outline does
        // not dip under its base.
        height[i] = h * (0.55f + 0.3f * v);
    }
    for (int i = 0; i < kSteps; ++i) {
        const float x0 = -w / 2 + w * i / kSteps, x1 = -w / 2 + w * (i + 1) / kSteps;
        quad(*m, {x0, 0, 0}, {x1, 0, 0}, {x1, height[i + 1], 0}, {x0, height[i], 0}, {0, 0, -1});
    }
    return m;
}

// The renderer is returned so that the caller can keep it for tinting or change it further, for
// instance to switch shading off.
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
    return paint(left ? "RirozArrowLeft" : "RirozArrowRight", 128, [left](Painter& p, float s) {
        // The left arrow is the right one mirrored: at size 128 the tip at 0.9 lands on 115.2 for
        // right and on 12.8 for left. The head starts at 0.52, before the shaft ends at 0.6, so
        // the two overlap without a gap.
        auto x = [left, s](float f) { return s * (left ? 1 - f : f); };
        p.line({x(0.14f), s * 0.5f}, {x(0.6f), s * 0.5f}, s * 0.2f, kInk);
        p.convex({{x(0.52f), s * 0.2f}, {x(0.9f), s * 0.5f}, {x(0.52f), s * 0.8f}}, kInk);
    });
}

SpritePtr RirozAvavaArt::noThrowIcon() {
    return paint("RirozNoThrow", 128, [](Painter& p, float s) {
        p.circle({s * 0.5f, s * 0.5f}, s * 0.44f, kWhite);
        // The order matters: the ring and the bar go over the white disc. The bar ends about 0.37
        // s from the centre, short of the ring's radius of 0.44 s.
        p.ring({s * 0.5f, s * 0.5f}, s * 0.44f, s * 0.1f, kRed);
        p.line({s * 0.24f, s * 0.24f}, {s * 0.76f, s * 0.76f}, s * 0.11f, kRed);
    });
}

} // namespace Quorvel_RirozAvava
