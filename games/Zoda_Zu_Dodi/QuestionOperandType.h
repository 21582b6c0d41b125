#pragma once
// How a question's numbers are shown: as a fraction, a percentage or a decimal.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZodaZuDodi {

enum class QuestionOperandType { Fraction = 0, Percentage = 1, Float = 2 };

} // namespace Quorvel_ZodaZuDodi

template <>
struct EnumNames<Quorvel_ZodaZuDodi::QuestionOperandType> {
    using E = Quorvel_ZodaZuDodi::QuestionOperandType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{{E::Fraction, "Fraction"}, {E::Percentage, "Percentage"}, {E::Float, "Float"}}};
};
