/*
 * Builds meshes as vertex, colour and triangle lists and hangs them on scene objects. The
 * functions that take a mesh to change work on a copy, so a source can be shared and the calls
 * nested: shape the parts, colour them, join them, then pass the result to meshObject.
 */
#include "games/common/scene/MeshKit.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;

namespace games::scene {

MeshRenderer* meshObject(GameObject* parent, const std::string& name, MeshPtr mesh, const MeshOptions& o) {
    MeshRenderer* r = worldMesh(parent, name, std::move(mesh), o.position, o.color, o.sortingOrder);
    Transform* t = r->transform();
    t->setLocalEulerAngles(o.eulerAngles);
    t->setLocalScale(o.scale);
    r->shaded = o.shaded;
    return r;
}

MeshPtr transformed(const Mesh& mesh, Vec3 position, Quat rotation, Vec3 scale) {
    auto m = std::make_shared<Mesh>(mesh);
    // Scaling comes first, along the mesh's own axes. With scale {2, 1, 1} and a quarter turn
    // about z, {1, 0, 0} becomes {2, 0, 0}, then {0, 2, 0}, and position is added last.
    for (Vec3& v : m->vertices) v = position + rotation * Vec3::scale(v, scale);
    // A mirroring scale turns the faces inside out: wind them the other way.
    if (scale.x * scale.y * scale.z < 0)
        for (size_t k = 0; k + 2 < m->triangles.size(); k += 3) std::swap(m->triangles[k + 1], m->triangles[k + 2]);
    return m;
}

MeshPtr coloured(const Mesh& mesh, Color color) {
    auto m = std::make_shared<Mesh>(mesh);
    m->colors.assign(m->vertices.size(), color);
    return m;
}

MeshPtr joined(std::initializer_list<MeshPtr> meshes) {
    auto m = std::make_shared<Mesh>();
    for (const MeshPtr& part : meshes) {
        if (!part) continue;
        const auto base = static_cast<uint32_t>(m->vertices.size());
        m->vertices.insert(m->vertices.end(), part->vertices.begin(), part->vertices.end());
        // Keeps one colour per vertex, so a part with few or no colours can't shift those of the
        // next part.
        for (size_t i = 0; i < part->vertices.size(); ++i)
            m->colors.push_back(i < part->colors.size() ? part->colors[i] : Color::white());
        // A part's indices count from its own first vertex; after a part of 4 vertices, index 0
        // becomes 4.
        for (uint32_t i : part->triangles) m->triangles.push_back(base + i);
        m->doubleSided = m->doubleSided || part->doubleSided;
    }
    return m;
}

MeshPtr tiledPlane(Vec2 size, int tilesX, int tilesZ, Color a, Color b) {
    tilesX = std::max(tilesX, 1);
    tilesZ = std::max(tilesZ, 1);
    auto m = std::make_shared<Mesh>();
    const float w = size.x / static_cast<float>(tilesX), d = size.y / static_cast<float>(tilesZ);
    const float x0 = -size.x * 0.5f, z0 = -size.y * 0.5f;
    for (int j = 0; j < tilesZ; ++j)
        for (int i = 0; i < tilesX; ++i) {
            const float x = x0 + static_cast<float>(i) * w, z = z0 + static_cast<float>(j) * d;
            const auto base = static_cast<uint32_t>(m->vertices.size());
            // Neighbouring tiles don't share corners, since a shared vertex could hold one colour
            // only and the tiles would blend.
            m->vertices.insert(m->vertices.end(), {{x, 0, z}, {x, 0, z + d}, {x + w, 0, z + d}, {x + w, 0, z}});
            const Color c = (i + j) % 2 == 0 ? a : b;
            m->colors.insert(m->colors.end(), {c, c, c, c});
            m->triangles.insert(m->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    return m;
}

} // namespace games::scene
