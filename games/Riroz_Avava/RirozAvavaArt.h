#pragma once
// The game's art, drawn in code: the street's meshes (roofs, a lawn grid), the flat-shaded
// parts the templates are built from, and the request icons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace Quorvel_RirozAvava {

class RirozAvavaArt {
public:
    // Sorting orders: ground-level layers draw under everything that stands on them.
    static constexpr int kSkyOrder = -100;
    static constexpr int kGroundOrder = -40;
    static constexpr int kLawnOrder = -30;
    static constexpr int kPavementOrder = -20;
    static constexpr int kRoadOrder = -10;
    static constexpr int kMarkingOrder = -5;

    // A box without its top and bottom faces (a house body under its roof: nothing hidden
    // under the roof can be sorted over it).
    static engine::MeshPtr walls(engine::Vec3 size);
    // A triangular roof with its ridge along z, standing on y = 0: w wide, h high, d deep.
    static engine::MeshPtr gableRoof(float w, float h, float d);
    // A pyramid roof on a w x d base, h high.
    static engine::MeshPtr hipRoof(float w, float h, float d);
    // A flat w x d grid in x/z facing +y, split into cells (so depth sorting stays local).
    static engine::MeshPtr grid(float w, float d, int cellsX, int cellsZ);
    // A quad in x/y facing -z with a vertical colour gradient (bottom to top).
    static engine::MeshPtr gradientQuad(float w, float h, engine::Color bottom, engine::Color top);
    // A flat disc in x/y facing -z.
    static engine::MeshPtr disc(float radius, int segments = 24);
    // A hill silhouette in x/y facing -z: a row of rounded humps on a flat base.
    static engine::MeshPtr hills(float w, float h, int humps, unsigned seed);

    // A child object drawing a mesh at a local position, in a colour.
    static engine::MeshRenderer* part(engine::GameObject* parent, const std::string& name, engine::MeshPtr mesh,
                                      engine::Vec3 localPos, engine::Color color, int sortingOrder = 0,
                                      engine::Vec3 euler = {});

    // Request icons: dark arrows and a red "no throw" mark.
    static engine::SpritePtr arrowIcon(bool left);
    static engine::SpritePtr noThrowIcon();
};

} // namespace Quorvel_RirozAvava
