#pragma once
// The atom game's sounds: the intro and background sources and one clip per effect, each
// played once on its own source (the gun's, the electrons' or the atom's) at the volume asked
// for. A value outside AudioFxType is logged as an out-of-range argument and plays nothing.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/Zara_Vuzevovad/AudioFxType.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace Quorvel_ZaraVuzevovad {

class AudioController : public games::levelbehaviour::AudioControllerCore {
public:
    QV_CLONABLE(AudioController)

    static constexpr int kFxCount = 8;

    engine::Ref<engine::AudioSource> _bgSource;
    engine::Ref<engine::AudioSource> _protonSource;
    engine::Ref<engine::AudioSource> _electronSource;
    engine::Ref<engine::AudioSource> _atomSource;
    std::array<std::shared_ptr<engine::AudioClip>, kFxCount> _clips;

    // Whether the type names an effect.
    static bool valid(AudioFxType type);
    void Play(AudioFxType type, float volume);
    void PlayBG();

private:
    engine::AudioSource* sourceFor(AudioFxType type) const;
};

} // namespace Quorvel_ZaraVuzevovad
