#pragma once
// The kinds of question; a question tier allows the kinds up to its highest one.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZodaZuDodi {

enum class QuestionType { Simple = 0, Addition = 1, Subtraction = 2, Multiplication = 3 };

} // namespace Quorvel_ZodaZuDodi

template <>
struct EnumNames<Quorvel_ZodaZuDodi::QuestionType> {
    using E = Quorvel_ZodaZuDodi::QuestionType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{{E::Simple, "Simple"}, {E::Addition, "Addition"}, {E::Subtraction, "Subtraction"}, {E::Multiplication, "Multiplication"}}};
};
