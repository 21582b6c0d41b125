#pragma once
// The denominators of one difficulty.
#include <cstdint>
#include <vector>

#include "games/Zoda_Zu_Dodi/QuestionDifficulty.h"

namespace Quorvel_ZodaZuDodi {

struct NumberTierData {
    QuestionDifficulty Difficulty = QuestionDifficulty::Easy;
    std::vector<int32_t> Numbers;
};

} // namespace Quorvel_ZodaZuDodi
