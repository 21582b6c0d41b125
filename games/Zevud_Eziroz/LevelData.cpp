/*
 * Picks the difficulty tier for a level and turns a configured tier into values a round can play.
 * ForLevel only selects: its result points into the caller's vector, so it lasts no longer than
 * that vector's elements. Checked repairs a copy and leaves the configured tier alone.
 */
#include "games/Zevud_Eziroz/LevelData.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Quorvel_VazozirorEvuv {

const LevelData* LevelData::ForLevel(const std::vector<LevelData>& tiers, int32_t& level) {
    level = std::clamp(level, kLowestLevel, kHighestLevel);
    std::vector<const LevelData*> ordered;
    ordered.reserve(tiers.size());
    for (const LevelData& t : tiers) ordered.push_back(&t);
    // Sorting pointers leaves the caller's list untouched. With MinLevel 1, 5, 5 and level 7 the
    // loop below ends on the second 5, so the later of two equals wins.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LevelData* a, const LevelData* b) { return a->MinLevel < b->MinLevel; });
    const LevelData* found = nullptr;
    for (const LevelData* t : ordered)
        if (t->MinLevel <= level) found = t;
    return found;
}

LevelData LevelData::Checked(const LevelData& tier, int spawnPointCount) {
    using engine::Log;
    LevelData t = tier;
    const std::string name = "Zevud_Eziroz tier of level " + std::to_string(tier.MinLevel) + ": ";
    if (t.CodeLength < kShortestCode || t.CodeLength > kLongestCode) {
        t.CodeLength = std::clamp(t.CodeLength, kShortestCode, kLongestCode);
        Log::error(name + "CodeLength " + std::to_string(tier.CodeLength) + " is outside 2..4; " +
                   std::to_string(t.CodeLength) + " is played");
    }
    // The length must be clamped by now, since it sets the shift: length 3 gives 8 codes, so 10
    // boats become 8.
    const int32_t codes = int32_t{1} << t.CodeLength;
    if (t.BoatCount > codes) {
        Log::error(name + "BoatCount " + std::to_string(t.BoatCount) + " is more than the " + std::to_string(codes) +
                   " codes of length " + std::to_string(t.CodeLength) + "; " + std::to_string(codes) + " boats are played");
        t.BoatCount = codes;
    }
    // A spawn point count of zero or less skips this cut.
    if (t.BoatCount > spawnPointCount && spawnPointCount > 0) {
        Log::error(name + "BoatCount " + std::to_string(t.BoatCount) + " is more than the " +
                   std::to_string(spawnPointCount) + " spawn points; " + std::to_string(spawnPointCount) +
                   " boats are played");
        t.BoatCount = spawnPointCount;
    }
    if (t.BoatCount < 1) {
        Log::error(name + "BoatCount " + std::to_string(t.BoatCount) + " is below 1; one boat is played");
        t.BoatCount = 1;
    }
    return t;
}

} // namespace Quorvel_VazozirorEvuv
