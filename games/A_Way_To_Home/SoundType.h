/*
 * Numbers the game's sounds; Selection comes last and so lies outside the range that
 * kSourcedSoundCount covers.
 */
#pragma once
#include <cstdint>

namespace Quorvel_awaytohome {

enum class SoundType : int32_t {
    Ambient = 0,
    TileReached = 1,
    FoxLingsReached = 2,
    LevelWin = 3,
    LevelSlide = 4,
    TreeHit = 5,
    RockHit = 6,
    WaterHit = 7,
    FoxReady = 8,
    Selection = 9,
};

constexpr int kSourcedSoundCount = 9;  // Ambient..FoxReady, one source each

} // namespace Quorvel_awaytohome
