#pragma once
// The game's tier table: from which level on a tier is used, which parts of the journey it
// draws (1 minutes, 2 hours too, 3 days, 4 months, 5 years), the minute step of start times
// and journeys, the exclusive maxima of the drawn amounts (MaxHours also bounds the start's
// hour) and whether the clock's date label hides once answering has run 2 s.
#include <cstdint>
#include <vector>

namespace Quorvel_VaduVorudar {

class LevelData {
public:
    struct Tier {
        int32_t MinLevel = 1;
        int32_t DateTier = 1;
        int32_t RoundMinutesTo = 15;
        int32_t MaxHours = 12;
        int32_t MaxDays = 0;
        int32_t MaxMonths = 0;
        int32_t MaxYears = 0;
        bool HideText = false;
    };

    static constexpr int32_t MaxLevel = 24;

    std::vector<Tier> _tiers;

    // The tier of the highest MinLevel at or below level (the first in list order among
    // equals); none when no tier qualifies.
    const Tier* GetTier(int32_t level) const;

    // The table the game plays with (a tier from level 1 on, every step and MaxHours >= 1).
    static LevelData standard();
};

} // namespace Quorvel_VaduVorudar
