/*
 * Counts down while playing. The playing frame after the time is used up reports the end, as does
 * each later one.
 */
#include "games/Vidiruva_Riro/PlayClock.h"

#include "core/kit/KitFormat.h"

namespace Q91_VidiruvaRiro {

bool PlayClock::update(float dt, bool playing) {
    if (!playing) return false;
    if (timeRemaining > 0) {
        timeRemaining -= dt;
        return false;
    }
    timeRemaining = 0;
    return true;
}

std::string PlayClock::text() const { return Kit::KitFormat::number(timeRemaining, "00"); }

} // namespace Q91_VidiruvaRiro
