/*
 * Turns a fraction into label text and switches between two sets of objects: the stacked fraction
 * with its dash, or the single number label. SetValue records the form in CurrentType, and
 * SetAsQuestionMark reads it afterwards to pick its mark.
 */
#include "games/Zoda_Zu_Dodi/MathOperand.h"

#include <charconv>

#include "core/kit/KitFormat.h"
#include "games/Zoda_Zu_Dodi/ZodaMath.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

namespace {

void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}

void show(const Ref<Text>& label, bool on) {
    if (Text* t = label.get()) t->gameObject()->setActive(on);
}

} // namespace

int32_t MathOperand::Percent(const Fraction& fraction) {
    const float share = static_cast<float>(fraction.Nominator) / static_cast<float>(fraction.Denominator);
    // 1/8 gives 12.5, a half, and so shows as 12; 7/12 gives about 58.33 and shows as 58.
    return ZodaMath::RoundToEven(share * 100.0f);
}

std::string MathOperand::PercentageText(const Fraction& fraction) { return Kit::KitFormat::compose("{0}%", Percent(fraction)); }

std::string MathOperand::FloatText(const Fraction& fraction) {
    // Going through the whole percent limits the decimal to two places: 1/3 becomes 33, then 0.33.
    const float value = static_cast<float>(Percent(fraction)) / 100.0f;
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

void MathOperand::SetValue(const Fraction& fraction, QuestionOperandType type) {
    CurrentType = type;
    const bool asFraction = type == QuestionOperandType::Fraction;
    if (asFraction) {
        setText(_nominator, std::to_string(fraction.Nominator));
        setText(_denominator, std::to_string(fraction.Denominator));
    } else {
        setText(_floatNumber, type == QuestionOperandType::Percentage ? PercentageText(fraction) : FloatText(fraction));
    }
    show(_nominator, asFraction);
    show(_denominator, asFraction);
    if (GameObject* dash = _dash.get()) dash->setActive(asFraction);
    show(_floatNumber, !asFraction);
}

void MathOperand::SetAsQuestionMark() {
    // Marks both sets of labels without touching visibility, so the set that SetValue left active
    // shows its mark.
    setText(_nominator, "?");
    setText(_floatNumber, CurrentType == QuestionOperandType::Percentage ? "?%" : "?");
}

} // namespace Quorvel_ZodaZuDodi
