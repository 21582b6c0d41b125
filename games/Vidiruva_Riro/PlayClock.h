#pragma once
// The play's time limit: it runs only while a puzzle is open for taps and ends the play once
// at zero; its text shows the seconds rounded to a whole number with at least two digits.
#include <string>

namespace Q91_VidiruvaRiro {

class PlayClock {
public:
    float timeRemaining = 60.0f;

    // One frame. Returns true on the frame the time runs out while playing (the caller sets
    // the state to Failed and finishes); the time then stays at 0.
    bool update(float dt, bool playing);
    std::string text() const;
};

} // namespace Q91_VidiruvaRiro
