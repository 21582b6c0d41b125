/*
 * Numbers the house colours and pairs each with its text name.
 */
#pragma once
// The names of the street's house colours.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_RirozAvava {

// PlayerBehaviour::IsRightThrow compares these values, not the tints, so two palette entries with
// the same name count as one colour.
enum class HouseColor { Red = 0, Blue = 1, Yellow = 2, Green = 3, Purple = 4, Pink = 5 };

} // namespace Quorvel_RirozAvava

template <>
struct EnumNames<Quorvel_RirozAvava::HouseColor> {
    using E = Quorvel_RirozAvava::HouseColor;
    // Keep the size equal to the number of entries: a spare slot would be zero-filled and read as
    // Red with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 6> entries{{{E::Red, "Red"},
                                                                             {E::Blue, "Blue"},
                                                                             {E::Yellow, "Yellow"},
                                                                             {E::Green, "Green"},
                                                                             {E::Purple, "Purple"},
                                                                             {E::Pink, "Pink"}}};
};
