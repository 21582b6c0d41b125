#pragma once
// One number of the equation on the question display: a fraction (numerator over a bar over
// the denominator), a percentage ("{0}%", rounded to a whole percent with halves to even,
// computed in single precision) or a decimal (that percentage in hundredths, in the shortest
// form: 0.25, 0.5, 1). SetAsQuestionMark hides the answer: "?" over the denominator kept,
// "?%" or "?".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/Zoda_Zu_Dodi/Fraction.h"
#include "games/Zoda_Zu_Dodi/QuestionOperandType.h"

namespace Quorvel_ZodaZuDodi {

class MathOperand : public engine::Component {
public:
    engine::Ref<engine::Text> _nominator;
    engine::Ref<engine::Text> _denominator;
    engine::Ref<engine::GameObject> _dash;
    engine::Ref<engine::Text> _floatNumber;
    QuestionOperandType CurrentType = QuestionOperandType::Fraction;

    void SetValue(const Fraction& fraction, QuestionOperandType type);
    void SetAsQuestionMark();

    // The whole percent a fraction shows, and the texts of the two number forms.
    static int32_t Percent(const Fraction& fraction);
    static std::string PercentageText(const Fraction& fraction);
    static std::string FloatText(const Fraction& fraction);
};

} // namespace Quorvel_ZodaZuDodi
