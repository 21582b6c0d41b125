#pragma once
// The descent's pictures, painted in code and cached for the run: the ice cave behind the
// column, the platform bars (plain and moving), the spikes and saw blades, the snowflake and
// the speed bolt, the ice cube in five melt stages (pivot at its bottom), the deadly icicle
// edge and the dashed record line.
#include "engine/render/Sprite.h"

namespace Quorvel_DudoderAder {

class DudoderAderArt {
public:
    static constexpr int kMeltStages = 5;

    static engine::SpritePtr caveBackground();
    // A nine-sliced icy bar (snow on its top), drawn at any width.
    static engine::SpritePtr platformBar();
    static engine::SpritePtr movingBar();
    static engine::SpritePtr spikes();
    static engine::SpritePtr saw();
    static engine::SpritePtr snowflake();
    static engine::SpritePtr bolt();
    static engine::SpritePtr glow(engine::Color c);
    // Stage 0 is the solid cube, the last a puddle.
    static engine::SpritePtr cube(int stage);
    static engine::SpritePtr icicleEdge();
    static engine::SpritePtr dashedLine(engine::Color c);
    static engine::SpritePtr drop();
};

} // namespace Quorvel_DudoderAder
