#pragma once
// The slope game's sounds: the theme (loud for the intro, quiet under the ride), the ambient
// wind and the ski hiss each started once when silent, and one clip per SoundType played
// once on the effect source. A value outside SoundType is logged as an out-of-range
// argument and plays nothing.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/Vozozi_Ruzazevu/SlopeEnums.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace Quorvel_VozoziRuzazevu {

class AudioController : public games::levelbehaviour::AudioControllerCore {
public:
    QV_CLONABLE(AudioController)

    static constexpr int kSoundCount = 7;

    engine::Ref<engine::AudioSource> _skiSource;
    std::shared_ptr<engine::AudioClip> _ambient;
    std::shared_ptr<engine::AudioClip> _skiFx;
    std::array<std::shared_ptr<engine::AudioClip>, kSoundCount> _clips;

    static bool valid(SoundType type);
    void PlayIntro();
    void PlayBg();
    void PlayFx(SoundType soundType);
};

} // namespace Quorvel_VozoziRuzazevu
