#pragma once
// The two kinds of pick-up: snow cools the ice cube, a speed bolt makes it quicker for a while.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_DudoderAder {

enum class CollectibleType { Snow = 0, Speed = 1 };

} // namespace Quorvel_DudoderAder

template <>
struct EnumNames<Quorvel_DudoderAder::CollectibleType> {
    using E = Quorvel_DudoderAder::CollectibleType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> entries{{{E::Snow, "Snow"}, {E::Speed, "Speed"}}};
};
