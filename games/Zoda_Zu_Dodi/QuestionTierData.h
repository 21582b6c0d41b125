#pragma once
// One question tier: from MinLevel on, questions draw a service, a kind and a difficulty up
// to the tier's highest ones, and give WaitTime seconds to answer.
#include <cstdint>

#include "games/Zoda_Zu_Dodi/QuestionDifficulty.h"
#include "games/Zoda_Zu_Dodi/QuestionType.h"
#include "games/Zoda_Zu_Dodi/ServiceType.h"

namespace Quorvel_ZodaZuDodi {

struct QuestionTierData {
    int32_t MinLevel = 0;
    Quorvel_ZodaZuDodi::ServiceType ServiceType = ServiceType::Gasoline;
    Quorvel_ZodaZuDodi::QuestionType QuestionType = QuestionType::Simple;
    QuestionDifficulty Difficulty = QuestionDifficulty::Easy;
    float WaitTime = 10;
};

} // namespace Quorvel_ZodaZuDodi
