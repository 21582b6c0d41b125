#pragma once
// What a renderer's material amounts to here: a tint, a blend mode and an optional texture.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
    Color color = Color::white();
    BlendMode blend = BlendMode::Alpha;
    TexturePtr texture;  // meshes and lines; sprites use their sprite's texture
};

} // namespace engine
