#pragma once
// Pieces of the 3D game scenes: drawn mesh objects and meshes built from the engine's
// primitives, moved, turned, scaled, coloured per vertex and joined, so that an object of
// several parts (a racket, a penguin) is one mesh in one colour set.
//
//   using namespace games::scene;
//   MeshPtr racket = joined({coloured(*transformed(*Mesh::cylinder(0.6f, 0.08f), {}, Quat::euler(90, 0, 0)), red),
//                            coloured(*transformed(*Mesh::box({0.16f, 0.6f, 0.1f}), {0, -0.85f, 0}), wood)});
//   MeshRenderer* r = meshObject(parent, "Racket", racket, {.position = {0, 1.5f, -5}, .sortingOrder = 2});
//
// The renderer sorts triangles back to front within a sorting order, and the orders one
// above the other: give floors and other large surfaces a low order so that what stands on
// them is always drawn after them.
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace games::scene {

struct MeshOptions {
    engine::Vec3 position{};     // local
    engine::Vec3 eulerAngles{};  // local, degrees
    engine::Vec3 scale{1, 1, 1};
    engine::Color color = engine::Color::white();  // the material's tint (times the vertex colours)
    int sortingOrder = 0;
    bool shaded = true;  // flat-shaded by the light; false: drawn in its colours as they are
};

// An object under parent (nullptr: a root of the scene being built) drawing mesh: the scene
// kit's worldMesh, turned, scaled and shaded as asked.
engine::MeshRenderer* meshObject(engine::GameObject* parent, const std::string& name, engine::MeshPtr mesh,
                                 const MeshOptions& options = {});

// A copy of mesh scaled, then turned, then moved.
engine::MeshPtr transformed(const engine::Mesh& mesh, engine::Vec3 position, engine::Quat rotation = {},
                            engine::Vec3 scale = {1, 1, 1});
// A copy of mesh with every vertex in one colour.
engine::MeshPtr coloured(const engine::Mesh& mesh, engine::Color color);
// The meshes as one (vertex colours kept; a mesh without them counts as white).
engine::MeshPtr joined(std::initializer_list<engine::MeshPtr> meshes);
// A flat x-z grid of tiles facing +y, centred on the origin, in two alternating colours: many
// small triangles, so that a large floor sorts well against what stands on it.
engine::MeshPtr tiledPlane(engine::Vec2 size, int tilesX, int tilesZ, engine::Color a, engine::Color b);

} // namespace games::scene
