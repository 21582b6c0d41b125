#pragma once
// Which house a request names, or which side a house stands on. A house template is Left or
// Right; None marks a colour request and Neither asks for no throw.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_RirozAvava {

enum class HouseAlignment { None = 0, Left = 1, Right = 2, Neither = 3 };

} // namespace Quorvel_RirozAvava

template <>
struct EnumNames<Quorvel_RirozAvava::HouseAlignment> {
    using E = Quorvel_RirozAvava::HouseAlignment;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{
        {{E::None, "None"}, {E::Left, "Left"}, {E::Right, "Right"}, {E::Neither, "Neither"}}};
};
