#pragma once
// The numbers of "Garbage_Hunt" that need no scene: the clock and its top-bar text, the level
// steps, the score and the statistics, the hook's travel times, the boat's clamp and the
// camera's follow, the fish speed, the drop interval, and where an off-screen icon goes.
#include <cstdint>
#include <string>

#include "core/seams/IQRealtimeDB.h"

namespace Quorvel_GarbageHunt {

struct GarbageHuntRules {
    static constexpr int32_t MaxGarbage = 20;
    static constexpr float StaticTimeBonus = 10;
    static constexpr float StaticPullFactor = 1.6f;

    // The seconds left clamped to 0..maxTimer.
    static float ClampTimer(float seconds, float maxTimer);
    // The top-bar text: the seconds left raised to the next whole number, two digits ("00" at 0).
    static std::string TimerText(float seconds);
    // The elapsed share the time fill shows (the constant 60, not the play's maximum).
    static float TimeFill(float seconds);

    static int32_t GainLevel(int32_t level, int32_t maxLevel);
    static int32_t LoseLevel(int32_t level);

    // ceil(brought up / total x 1000) in single precision, clamped to 0..1000; 0 without any
    // garbage at all (decided before the division).
    static int32_t Score(int32_t garbageCount, int32_t totalGarbageCount);
    // The fraction brought up, 0 without any garbage.
    static float GarbagePercentage(int32_t garbageCount, int32_t totalGarbageCount);
    static IQRealtimeDB::StatData StatValues(int32_t garbage, int32_t staticGarbage, int32_t fish, int32_t total);
    static IQRealtimeDB::StatDescriptions StatDescriptions();

    // The combo multiplier of boat and hook: 1 + 0.15 x combo.
    static float ComboMultiplier(int32_t combo);
    // Descent time from local y to minY, and ascent time from y to 0.
    static float ThrowDuration(float y, float minY, float moveDuration, float speedMultiplier);
    static float PullBackDuration(float y, float minY, float moveDuration, float speedMultiplier, bool hasStatic);

    // The boat's next local x, clamped to +-maxDisplacement.
    static float BoatX(float x, int direction, float moveSpeed, float multiplier, float dt, float maxDisplacement);
    // The camera's x offset from its start for a boat at local x.
    static float CameraOffset(float boatX, float maxCameraDisplacement);

    // 1.1^(level - 1), in double so that a large level cannot overflow.
    static float FishSpeedFactor(int32_t level);
    static int32_t MaxFishCrossing(int32_t level, int32_t poolSize);
    // The wait before the next drop: base - 0.125 x (level - 1).
    static float DropInterval(float baseInterval, int32_t level);

    // The combo sound index for a combo above 1: combo - 2 clamped to 0..count-1 (-1 without sounds).
    static int32_t ComboSoundIndex(int32_t combo, int32_t count);

    // An off-screen icon for a viewport x: hidden inside -0.04..1.04; otherwise shown at the
    // clamped x (0.06..0.94), turned 180 degrees at the left edge.
    struct IconPlace {
        bool shown = false;
        float x = 0;
        bool turned = false;
    };
    static IconPlace OffScreenIcon(float viewportX);
};

} // namespace Quorvel_GarbageHunt
