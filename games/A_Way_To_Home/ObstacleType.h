/*
 * Fixes the numeric values of the obstacle kinds a tile can hold.
 */
#pragma once
#include <cstdint>

namespace Quorvel_awaytohome {

enum class ObstacleType : int32_t { Tree = 0, Trunk = 1, Rock = 2, Water = 3 };

} // namespace Quorvel_awaytohome
