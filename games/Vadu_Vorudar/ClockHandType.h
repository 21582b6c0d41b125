/*
 * Selects a hand's dial size, snap step and tick sound.
 */
#pragma once
#include <cstdint>

namespace Quorvel_VaduVorudar {

enum class ClockHandType : int32_t { Hours = 0, Minutes = 1 };

} // namespace Quorvel_VaduVorudar
