#pragma once
// A game's audio controller on its own effect kinds (an enumeration with EnumNames, so that a
// missing kind is logged by its name).
//
// PlayFx(fx, delay) plays one clip of the kind once on the effect source, overlapping the
// other sounds: a random entry of the kind, or its first (fxChoice). A kind without entries
// logs "audio fx type {0} could not be found in AudioController"; an entry without a clip
// plays nothing. A delay other than 0 waits on a routine of this controller, so the effect
// is dropped when the scene closes.
#include <string>
#include <vector>

#include "core/models/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"
#include "games/common/levelbehaviour/AudioFxData.h"

namespace games::levelbehaviour {

enum class FxChoice { Random, First };

template <NamedEnum Fx>
class AudioControllerBase : public AudioControllerCore {
public:
    using FxType = Fx;

    std::vector<AudioFxData<Fx>> _audioFxData;
    FxChoice fxChoice = FxChoice::Random;

    void PlayFx(Fx fx, float delay = 0) {
        std::vector<const AudioFxData<Fx>*> entries;
        for (const auto& e : _audioFxData)
            if (e.Type == fx) entries.push_back(&e);
        if (entries.empty()) {
            engine::Log::error(engine::Log::format("audio fx type {0} could not be found in AudioController",
                                                   {std::string(enumName(fx))}));
            return;
        }
        const size_t pick = fxChoice == FxChoice::First ? 0 : static_cast<size_t>(engine::Random::range(0, static_cast<int>(entries.size())));
        std::shared_ptr<engine::AudioClip> clip = entries[pick]->Clip;
        if (!clip) return;
        if (delay != 0) {
            invoke(delay, [this, clip] { playOnFxSource(clip); });
        } else {
            playOnFxSource(clip);
        }
    }

private:
    void playOnFxSource(const std::shared_ptr<engine::AudioClip>& clip) {
        if (engine::AudioSource* source = _fxSource.get()) source->playOneShot(clip);
    }
};

} // namespace games::levelbehaviour
