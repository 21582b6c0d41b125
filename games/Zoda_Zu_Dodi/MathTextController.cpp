/*
 * Spreads one question over the operand displays and the operator label, then keeps the result's
 * denominator. UpdateResult uses that denominator to turn a control value back into a fraction, so
 * SetText has to run first for each question.
 */
#include "games/Zoda_Zu_Dodi/MathTextController.h"

#include "games/Zoda_Zu_Dodi/ZodaMath.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

const char* MathTextController::OperatorText(QuestionType type) {
    switch (type) {
    case QuestionType::Addition: return "+";
    case QuestionType::Subtraction: return "-";
    case QuestionType::Multiplication: return "x";
    case QuestionType::Simple: break;
    }
    return "";
}

void MathTextController::SetText(const QuestionData& question) {
    if (MathOperand* op1 = _op1.get()) {
        if (question.Op1) op1->SetValue(*question.Op1, question.OperandType);
        op1->gameObject()->setActive(question.Op1.has_value());
    }
    if (MathOperand* op2 = _op2.get()) op2->SetValue(question.Op2, question.OperandType);
    if (MathOperand* result = _result.get()) {
        result->SetValue(question.Result, question.OperandType);
        // Must follow SetValue, which sets the form, the visible labels and the denominator text
        // that the mark relies on.
        result->SetAsQuestionMark();
    }
    _denominator = question.Result.Denominator;
    if (Text* op = _operatorText.get()) {
        const bool simple = question.QuestionType == QuestionType::Simple;
        op->gameObject()->setActive(!simple);
        if (!simple) op->setText(OperatorText(question.QuestionType));
    }
}

void MathTextController::UpdateResult(float value) {
    MathOperand* result = _result.get();
    if (!result) return;
    // With denominator 12, a value of 0.5 gives 6/12 and 0.3 gives 3.6, shown as 4/12.
    const int32_t k = ZodaMath::RoundToEven(value * static_cast<float>(_denominator));
    result->SetValue({k, _denominator}, result->CurrentType);
}

} // namespace Quorvel_ZodaZuDodi
