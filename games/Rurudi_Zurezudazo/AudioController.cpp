/*
 * Adds service sounds, looked up by request type in a list of their own, to the effects the base
 * class plays.
 */
#include "games/Rurudi_Zurezudazo/AudioController.h"

#include <string>

#include "engine/core/Log.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;
namespace lb = games::levelbehaviour;

AudioController::AudioController() {
    fxChoice = lb::FxChoice::First;
    introPlaysTheme = true;
}

void AudioController::PlayFx(RequestType type, float delay) {
    const ServiceAudioFxData* entry = nullptr;
    for (const ServiceAudioFxData& e : _serviceAudioFxData) {
        if (e.Type != type) continue;
        entry = &e;
        break;
    }
    // A type without an entry is logged, while an entry without a clip is passed over in silence.
    if (!entry) {
        Log::error(Log::format("audio fx type {0} could not be found in AudioController", {std::string(enumName(type))}));
        return;
    }
    std::shared_ptr<AudioClip> clip = entry->Clip;
    if (!clip) return;
    if (delay != 0) {
        // The callback shares ownership of the clip, so it outlives a change to the list, and
        // looks up the source only when the delay is over.
        invoke(delay, [this, clip] {
            if (AudioSource* fx = _fxSource.get()) fx->playOneShot(clip);
        });
    } else if (AudioSource* service = _serviceFxSource.get()) {
        service->playOneShot(clip);
    }
}

} // namespace Quorvel_RurudiZurezudazo
