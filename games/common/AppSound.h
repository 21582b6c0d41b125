#pragma once
// Whether the app's sound switch is on (true where no audio manager runs). A game's own
// looping sources (engines, music beds) start only while it is.
namespace games {

bool appSoundOn();

} // namespace games
