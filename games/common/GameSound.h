#pragma once
// Whether the app's sound switch is on (true when no audio manager is installed, as in a
// bare test): games check it before they start a sound of their own, such as an engine loop
// on an audio source, that the shared sound calls would not gate.
namespace games {

bool appSoundOn();

} // namespace games
