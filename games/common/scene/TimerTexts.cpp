/*
 * Turns seconds into display text, with a different treatment of fractions in each function.
 */
#include "games/common/scene/TimerTexts.h"

#include <cmath>
#include <cstdint>

#include "core/kit/KitFormat.h"

namespace games::scene {

std::string minutesSecondsText(float seconds) {
    const double t = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    const auto minutes = static_cast<int64_t>(std::floor(t / 60.0));
    // Rounds down: 125.9 gives 2 minutes and 5 seconds, "02:05". Negative and non-finite times
    // count as zero.
    const auto secs = static_cast<int64_t>(std::floor(t - static_cast<double>(minutes) * 60.0));
    return Kit::KitFormat::compose("{0:00}:{1:00}", minutes, secs);
}

std::string roundedSecondsText(float seconds) { return Kit::KitFormat::compose("{0:0}", seconds); }

std::string wholeSecondsText(float seconds) {
    // Converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(seconds)) return "0";
    return Kit::KitFormat::number(static_cast<int64_t>(std::trunc(seconds)));
}

} // namespace games::scene
