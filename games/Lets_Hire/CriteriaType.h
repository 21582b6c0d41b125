/*
 * Defines the kinds of hiring criteria and the text name that belongs to each.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_zizuVodazeze {

// The kind of a hiring criterion.
enum class CriteriaType { Name = 0, Age = 1, Education = 2, Languages = 3, Soft_Skills = 4 };

} // namespace Quorvel_zizuVodazeze

template <>
struct EnumNames<Quorvel_zizuVodazeze::CriteriaType> {
    using E = Quorvel_zizuVodazeze::CriteriaType;
    // The array size is written out, so a new kind needs a pair here and a count raised from 5.
    static constexpr std::array<std::pair<E, std::string_view>, 5> entries{
        {{E::Name, "Name"}, {E::Age, "Age"}, {E::Education, "Education"}, {E::Languages, "Languages"}, {E::Soft_Skills, "Soft_Skills"}}};
};
