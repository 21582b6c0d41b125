/*
 * Stateless formulas that turn counters, positions and settings into display texts, travel times,
 * level steps and scores. They depend on their arguments alone, so callers such as the drop loop
 * pass in the current level themselves. Guards against zero totals, zero depth and NaN come before
 * the division or cast they protect.
 */
#include "games/Garbage_Hunt/GarbageHuntRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Quorvel_GarbageHunt {

float GarbageHuntRules::ClampTimer(float seconds, float maxTimer) {
    // Tested first because every comparison with NaN is false, so clamp would let it through.
    if (std::isnan(seconds)) return 0;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(seconds, 0.0f, std::max(0.0f, maxTimer));
}

std::string GarbageHuntRules::TimerText(float seconds) {
    // Rounding up means 0.2 seconds still reads "01"; "00" appears only when no time is left.
    const double up = std::ceil(std::max(0.0, static_cast<double>(std::isnan(seconds) ? 0.0f : seconds)));
    // Capped before use as an integer, since casting a double outside the range of long long is
    // undefined.
    const long long whole = static_cast<long long>(std::min(up, 1e15));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", whole);
    return buf;
}

// With 15 seconds left this gives 45 / 60 = 0.75.
float GarbageHuntRules::TimeFill(float seconds) { return (60.0f - seconds) / 60.0f; }

int32_t GarbageHuntRules::GainLevel(int32_t level, int32_t maxLevel) {
    // Widened to 64 bits so that adding 1 to the largest int32_t cannot overflow before the cap
    // applies.
    const int64_t next = static_cast<int64_t>(level) + 1;
    return static_cast<int32_t>(std::min<int64_t>(next, maxLevel));
}

int32_t GarbageHuntRules::LoseLevel(int32_t level) {
    const int64_t next = static_cast<int64_t>(level) - 1;
    // Level 1 is the floor, so a loss there changes nothing.
    return static_cast<int32_t>(std::max<int64_t>(next, 1));
}

int32_t GarbageHuntRules::Score(int32_t garbageCount, int32_t totalGarbageCount) {
    if (totalGarbageCount <= 0) return 0;
    const float ratio = static_cast<float>(garbageCount) / static_cast<float>(totalGarbageCount);
    if (std::isnan(ratio)) return 0;
    // 3 of 7 pieces give 428.57, rounded up to 429.
    const float score = std::ceil(ratio * 1000.0f);
    return static_cast<int32_t>(std::clamp(score, 0.0f, 1000.0f));
}

float GarbageHuntRules::GarbagePercentage(int32_t garbageCount, int32_t totalGarbageCount) {
    if (totalGarbageCount <= 0) return 0;
    return static_cast<float>(garbageCount) / static_cast<float>(totalGarbageCount);
}

IQRealtimeDB::StatData GarbageHuntRules::StatValues(int32_t garbage, int32_t staticGarbage, int32_t fish, int32_t total) {
    return {{"numberOfTotalGarbage", garbage},
            {"numberOfStaticGarbage", staticGarbage},
            {"numberOfFishCaught", fish},
            {"garbagePercentage", GarbagePercentage(garbage, total)}};
}

IQRealtimeDB::StatDescriptions GarbageHuntRules::StatDescriptions() {
    return {{"0-numberOfTotalGarbage", "Number of total garbage caught"},
            {"1-numberOfStaticGarbage", "Number of static garbage caught"},
            {"2-numberOfFishCaught", "Number of fish caught"},
            {"3-garbagePercentage", "Percentage of garbage caught"}};
}

float GarbageHuntRules::ComboMultiplier(int32_t combo) { return static_cast<float>(combo) * 0.15f + 1.0f; }

float GarbageHuntRules::ThrowDuration(float y, float minY, float moveDuration, float speedMultiplier) {
    if (minY == 0 || speedMultiplier <= 0) return 0;
    // From y 0 the full moveDuration applies; from halfway down, half of it. A combo of 2 has
    // multiplier 1.3 and divides the time by that.
    return moveDuration * std::fabs(1.0f - y / minY) / speedMultiplier;
}

float GarbageHuntRules::PullBackDuration(float y, float minY, float moveDuration, float speedMultiplier, bool hasStatic) {
    if (minY == 0 || speedMultiplier <= 0) return 0;
    const float d = moveDuration * std::fabs(y / minY) / speedMultiplier;
    return hasStatic ? d * StaticPullFactor : d;
}

float GarbageHuntRules::BoatX(float x, int direction, float moveSpeed, float multiplier, float dt, float maxDisplacement) {
    const float next = x + moveSpeed * static_cast<float>(direction) * multiplier * dt;
    return std::clamp(next, -maxDisplacement, maxDisplacement);
}

float GarbageHuntRules::CameraOffset(float boatX, float maxCameraDisplacement) {
    const float s = boatX >= 0 ? 1.0f : -1.0f;
    // The camera holds still until the boat passes the limit: with limit 2, a boat at -3 gives -1.
    return s * std::max(std::fabs(boatX) - maxCameraDisplacement, 0.0f);
}

float GarbageHuntRules::FishSpeedFactor(int32_t level) {
    return static_cast<float>(std::pow(1.1, static_cast<double>(level) - 1.0));
}

int32_t GarbageHuntRules::MaxFishCrossing(int32_t level, int32_t poolSize) { return std::min(level, poolSize); }

float GarbageHuntRules::DropInterval(float baseInterval, int32_t level) {
    return baseInterval - 0.125f * static_cast<float>(static_cast<double>(level) - 1.0);
}

int32_t GarbageHuntRules::ComboSoundIndex(int32_t combo, int32_t count) {
    if (count <= 0) return -1;
    // With 3 sounds, combo 2 picks index 0 and combo 5 picks 2; combos 0 and 1 also land on 0.
    return std::clamp<int32_t>(combo - 2, 0, count - 1);
}

GarbageHuntRules::IconPlace GarbageHuntRules::OffScreenIcon(float viewportX) {
    IconPlace place;
    if (viewportX > -0.04f && viewportX < 1.04f) return place;
    place.shown = true;
    // A viewport x of 1.2 is shown at 0.94 unturned, and -0.3 at 0.06 turned.
    place.x = std::clamp(viewportX, 0.06f, 0.94f);
    place.turned = place.x < 0.5f;
    return place;
}

} // namespace Quorvel_GarbageHunt
