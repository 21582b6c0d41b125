/*
 * Picks the difficulty tier for a level by scanning a table, and supplies the standard table.
 */
#include "games/Vadu_Vorudar/LevelData.h"

namespace Quorvel_VaduVorudar {

// The table needs no sorting: for level 10 the tier from 8 beats those from 1, 3 and 5. The
// pointer refers into _tiers and is valid only while that list is unchanged.
const LevelData::Tier* LevelData::GetTier(int32_t level) const {
    const Tier* best = nullptr;
    for (const Tier& t : _tiers) {
        if (t.MinLevel > level) continue;
        if (!best || t.MinLevel > best->MinLevel) best = &t;
    }
    return best;
}

LevelData LevelData::standard() {
    LevelData d;
    //            MinLevel DateTier Round Hours Days Months Years HideText
    d._tiers = {
        {1, 1, 15, 12, 0, 0, 0, false},   {3, 1, 5, 12, 0, 0, 0, false},   {5, 2, 15, 6, 0, 0, 0, false},
        {8, 2, 5, 12, 0, 0, 0, false},    {11, 3, 15, 12, 10, 0, 0, false}, {14, 3, 5, 24, 28, 0, 0, false},
        {17, 4, 15, 24, 28, 6, 0, false}, {20, 5, 5, 24, 28, 12, 20, false}, {23, 5, 1, 24, 28, 12, 50, true},
    };
    return d;
}

} // namespace Quorvel_VaduVorudar
