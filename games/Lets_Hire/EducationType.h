/*
 * Numbers the education grades in rising order, so that they compare by value, and pairs each with
 * its text name.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_zizuVodazeze {

// Education grades, lowest first. Criteria hold them by name ("High_School" ...).
enum class EducationType { High_School = 0, Bachelors_Degree = 1, Masters_Degree = 2, PhD = 3 };

} // namespace Quorvel_zizuVodazeze

template <>
struct EnumNames<Quorvel_zizuVodazeze::EducationType> {
    using E = Quorvel_zizuVodazeze::EducationType;
    // The names must match the spelling used in the criteria, and the size 4 must grow with the
    // enum.
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{
        {{E::High_School, "High_School"}, {E::Bachelors_Degree, "Bachelors_Degree"}, {E::Masters_Degree, "Masters_Degree"}, {E::PhD, "PhD"}}};
};
