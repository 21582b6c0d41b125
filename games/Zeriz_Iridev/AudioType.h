#pragma once
// The game's effects, by their place in the audio controller's list of clips.
namespace Quorvel_ZerizIridev {

enum class AudioType { Cart = 0, Cover = 1, Heels = 2, TrueAnswer = 3, FalseAnswer = 4, Car = 5, Door = 6 };

constexpr int kAudioTypes = 7;

} // namespace Quorvel_ZerizIridev
