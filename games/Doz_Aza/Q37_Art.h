#pragma once
// Q37's pictures, drawn in code and cached: the plane seen from above (nose up, white so
// that it takes the plane's colour), the missile and the rocket (noses to the left, the
// missile white to take its colour), the star and the three power-up icons, the markers'
// badge, pointer and warning sign, and the clouds.
#include <vector>

#include "engine/render/Sprite.h"

class Q37_Art {
public:
    enum class Icon { STAR, SHIELD, SPEED, FLARES };

    static engine::SpritePtr plane();
    static engine::SpritePtr missile();
    static engine::SpritePtr rocket();
    static engine::SpritePtr icon(Icon which);
    static engine::SpritePtr markerBadge();
    static engine::SpritePtr markerPointer();  // points right, at the badge's edge
    static engine::SpritePtr warningSign();
    static const std::vector<engine::SpritePtr>& clouds();
};
