#pragma once
// The game's sounds: the forest ambience (the base's ambient source) and one note clip per
// mushroom, played as overlapping one-shots on the controller's own source. The newest
// controller takes Instance and destroys the older one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace Quorvel_rotf {

enum class SoundType { Start = 0 };

class AudioController : public games::levelbehaviour::AudioControllerCore {
public:
    static inline engine::Ref<AudioController> Instance;

    std::vector<std::shared_ptr<engine::AudioClip>> _mushroomNotes;
    engine::Ref<engine::AudioSource> _audioSource;

    void awake() override;
    void onDestroy() override;

    void PlayMushroomSound(int32_t id);
    // Start plays nothing; any other value is refused with an error naming "soundType".
    void PlaySound(SoundType soundType);
};

} // namespace Quorvel_rotf
