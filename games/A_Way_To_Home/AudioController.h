#pragma once
// The game's sounds: one source per SoundType from Ambient to FoxReady, and the rising
// selection sources. The newest controller that wakes destroys the older one and becomes
// Instance.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/A_Way_To_Home/SoundType.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace Quorvel_awaytohome {

class AudioController : public games::levelbehaviour::AudioControllerCore {
public:
    static inline engine::Ref<AudioController> Instance;

    // Indexed by SoundType (Ambient..FoxReady).
    std::vector<engine::Ref<engine::AudioSource>> _sources;
    std::vector<engine::Ref<engine::AudioSource>> _selectionSources;

    void awake() override;

    // Plays that type's source (Selection: the first selection source); a type outside the
    // enumeration logs an argument-out-of-range error and plays nothing.
    void Play(SoundType type);
    // Plays selection source i, clamped to the list.
    void PlaySelection(int i);

    // Through the live controller; nothing without one.
    static void PlaySound(SoundType type);
    static void PlaySelectionSound(int i);
};

} // namespace Quorvel_awaytohome
