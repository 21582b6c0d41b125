#pragma once
// One question: the service asked for, its kind, how its numbers are shown, its difficulty
// and its fractions. Result is what the player sets on the control; Op1 is absent in simple
// questions.
#include <optional>

#include "games/Zoda_Zu_Dodi/Fraction.h"
#include "games/Zoda_Zu_Dodi/QuestionDifficulty.h"
#include "games/Zoda_Zu_Dodi/QuestionOperandType.h"
#include "games/Zoda_Zu_Dodi/QuestionType.h"
#include "games/Zoda_Zu_Dodi/ServiceType.h"

namespace Quorvel_ZodaZuDodi {

struct QuestionData {
    Quorvel_ZodaZuDodi::ServiceType ServiceType = ServiceType::Gasoline;
    Quorvel_ZodaZuDodi::QuestionType QuestionType = QuestionType::Simple;
    QuestionOperandType OperandType = QuestionOperandType::Fraction;
    QuestionDifficulty Difficulty = QuestionDifficulty::Easy;
    Fraction Result;
    std::optional<Fraction> Op1;
    Fraction Op2;
};

} // namespace Quorvel_ZodaZuDodi
