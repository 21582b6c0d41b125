#pragma once
// The game's pictures, painted in code: office backgrounds, head-and-shoulders avatars in
// several hair, skin and clothing tints per sex, the clock face and hands.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel_zizuVodazeze {

class LetsHireArt {
public:
    static constexpr int kBackgroundCount = 3;
    static constexpr int kAvatarCount = 5;  // per sex

    static engine::SpritePtr background(int index);
    static engine::SpritePtr avatar(bool male, int index);
    static engine::SpritePtr clockFace();
    // A hand drawn upward from its pivot at the bottom centre.
    static engine::SpritePtr hand(bool hours);
};

} // namespace Quorvel_zizuVodazeze
