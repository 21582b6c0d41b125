/*
 * Names the sound kinds that SoundController switches on.
 */
#pragma once
namespace Quorvel_GarbageHunt {

enum class SoundType { Ambient = 0, HookStart = 1, HookDuring = 2, FishCaught = 3, GarbageCaught = 4, GarbageCollected = 5 };

} // namespace Quorvel_GarbageHunt
