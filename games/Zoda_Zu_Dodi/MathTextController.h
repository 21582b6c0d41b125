#pragma once
// The question display: the service's question text and the equation with its answer hidden,
// "Op1 (operator) Op2 = ?" (a simple question shows "Op2 = ?"). While the player moves the
// control, the answer shows the control's value in steps of the result's denominator
// (rounded to the nearest step, halves to even).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/Zoda_Zu_Dodi/MathOperand.h"
#include "games/Zoda_Zu_Dodi/QuestionData.h"

namespace Quorvel_ZodaZuDodi {

class MathTextController : public engine::Component {
public:
    engine::Ref<engine::Text> _questionText;
    engine::Ref<engine::Text> _operatorText;
    engine::Ref<MathOperand> _op1;
    engine::Ref<MathOperand> _op2;
    engine::Ref<MathOperand> _result;
    int32_t _denominator = 1;

    void SetText(const QuestionData& question);
    void UpdateResult(float value);

    // The operator a kind of question shows ("" for a simple one).
    static const char* OperatorText(QuestionType type);
};

} // namespace Quorvel_ZodaZuDodi
