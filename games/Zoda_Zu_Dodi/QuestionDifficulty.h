#pragma once
// How large the denominators of a question are; a difficulty draws from its own pool and the easier ones.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZodaZuDodi {

enum class QuestionDifficulty { Easy = 0, Medium = 1, Hard = 2 };

} // namespace Quorvel_ZodaZuDodi

template <>
struct EnumNames<Quorvel_ZodaZuDodi::QuestionDifficulty> {
    using E = Quorvel_ZodaZuDodi::QuestionDifficulty;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{{E::Easy, "Easy"}, {E::Medium, "Medium"}, {E::Hard, "Hard"}}};
};
