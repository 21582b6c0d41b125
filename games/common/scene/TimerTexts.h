#pragma once
// The games' timer texts, through the app's one number formatter.
#include <string>

namespace games::scene {

// "{0:00}:{1:00}" of whole minutes and whole seconds, both rounded down ("01:05" at 65.9 s);
// a negative time shows "00:00".
std::string minutesSecondsText(float seconds);
// "{0:0}": the seconds rounded to a whole number (half away from zero: 6.5 s shows "7").
std::string roundedSecondsText(float seconds);
// The whole seconds, the fraction cut off ("6" at 6.9 s, "-2" at -2.5 s).
std::string wholeSecondsText(float seconds);

} // namespace games::scene
