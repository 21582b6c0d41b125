#pragma once
// Draws a DrawList into a Texture on the CPU: the headless backend and the source of
// screenshots. Nearest sampling, straight alpha, integer blending.
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class SoftwareRasterizer {
public:
    // The target is resized to the draw list's size.
    static void render(const DrawList& list, Texture& target);
};

} // namespace engine
