#pragma once
// The game's sounds, one audio source (or a list of them) per SoundType; combo sounds from
// the two-piece combo up.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/Garbage_Hunt/SoundType.h"

namespace Quorvel_GarbageHunt {

class SoundController : public engine::Component {
public:
    QV_CLONABLE(SoundController)
    using Source = engine::Ref<engine::AudioSource>;
    std::vector<Source> _ambientSounds;
    Source _hookStartSound, _hookSound, _fishCaughtSound, _garbageCollectedSound;
    std::vector<Source> _garbageCaughtSounds, _comboSounds;

    // A value outside SoundType logs the out-of-range error and plays nothing.
    void PlaySound(SoundType soundType);
    void StopSound(SoundType soundType);
    void StopAllSounds();
    void PlayComboSound(int combo);
};

} // namespace Quorvel_GarbageHunt
