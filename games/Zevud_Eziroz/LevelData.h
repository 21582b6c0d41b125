#pragma once
// One level tier of the harbour: from MinLevel on, rounds have BoatCount boats whose codes
// are CodeLength symbols long, ObstacleCount obstacles on the map, and boat speeds times
// SpeedMultiplier.
#include <cstdint>
#include <vector>

namespace Quorvel_VazozirorEvuv {

struct LevelData {
    static constexpr int32_t kLowestLevel = 1;
    static constexpr int32_t kHighestLevel = 30;
    static constexpr int32_t kShortestCode = 2;
    static constexpr int32_t kLongestCode = 4;

    int32_t MinLevel = 1;
    int32_t CodeLength = 2;
    int32_t BoatCount = 1;
    int32_t ObstacleCount = 0;
    float SpeedMultiplier = 1;

    // The tier of a level: the level is clamped into 1..30 and written back, the tiers are
    // ordered by MinLevel (list order kept among equals), and the last one at or below the
    // level is taken; none when no tier qualifies.
    static const LevelData* ForLevel(const std::vector<LevelData>& tiers, int32_t& level);

    // The tier as a round can play it, each fault logged: a code length outside 2..4 is
    // brought into it; more boats than codes of that length, or than spawn points, are cut
    // to that number; a round has at least one boat.
    static LevelData Checked(const LevelData& tier, int spawnPointCount);
};

} // namespace Quorvel_VazozirorEvuv
