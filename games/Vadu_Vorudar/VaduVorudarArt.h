#pragma once
// The time machine's pictures, painted once per run: the brass dial with its numerals, the
// hands and their handles, the lit tick ring and numeral, the date wheels and their arrows,
// the panels and the ready button, the three backgrounds (a starry night, a city at dusk and
// a desert at dawn) with the vortex swirl, the comic pictures of the intro and the gems.
#include "engine/render/Sprite.h"

namespace Quorvel_VaduVorudar {

class VaduVorudarArt {
public:
    static engine::SpritePtr dial();
    // A hand pointing up from its pivot (the sprite's pivot): length and width in world units.
    static engine::SpritePtr hand(bool hours);
    static engine::SpritePtr handDot();
    static engine::SpritePtr tickRing();
    static engine::SpritePtr numeralGlow();
    static engine::SpritePtr wheel();
    static engine::SpritePtr arrow(bool up);
    static engine::SpritePtr panel();
    static engine::SpritePtr readyButton();
    static engine::SpritePtr background(int index);
    static engine::SpritePtr vortex();
    static engine::SpritePtr comic(int index);
    static engine::SpritePtr gem(bool success);

    static constexpr int kBackgroundCount = 3;
    static constexpr int kComicCount = 3;
    // Hand lengths beyond the pivot and behind it, in world units.
    static constexpr float kHourLength = 1.55f, kMinuteLength = 2.3f, kHandTail = 0.35f;
};

} // namespace Quorvel_VaduVorudar
