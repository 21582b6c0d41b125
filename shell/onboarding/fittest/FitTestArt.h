#pragma once
// The fit test's pictures and sounds, all made in code: the eight shapes (each its own form
// and colour; a shape index is an index into the set), the tick and cross shown on a tapped
// shape with their two sounds, and the background tile.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class AudioClip;
}

class FitTestArt {
public:
    // Circle, square, triangle, star, hexagon, pentagon, diamond, heart.
    static const std::vector<engine::SpritePtr>& shapeSprites();
    // 0: correct (a tick), 1: wrong (a cross).
    static std::array<engine::SpritePtr, 2> feedbackSprites();
    static std::array<std::shared_ptr<engine::AudioClip>, 2> feedbackSounds();
    // A tile of the scrolling background (its pattern stays clear of the edges, so tiles
    // stacked on one another join without a seam).
    static engine::SpritePtr backgroundTile();
};
