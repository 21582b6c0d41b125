/*
 * Plays each effect by using its type twice: as the index of the clip and, through sourceFor, to
 * choose the source.
 */
#include "games/Zara_Vuzevovad/AudioController.h"

#include "engine/core/Log.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;

bool AudioController::valid(AudioFxType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kFxCount;
}

// With no default in the switch, a compiler that warns about unhandled enum values can point out a
// new effect without a source. The nullptr at the end covers values outside the enum.
AudioSource* AudioController::sourceFor(AudioFxType type) const {
    switch (type) {
    case AudioFxType::ProtonGunSpark:
    case AudioFxType::ProtonGunShoot:
    case AudioFxType::ProtonFly:
    case AudioFxType::Overheat: return _protonSource.get();
    case AudioFxType::AtomHit:
    case AudioFxType::AtomTransmute: return _atomSource.get();
    case AudioFxType::ElectronHit:
    case AudioFxType::ElectronHit2: return _electronSource.get();
    }
    return nullptr;
}

void AudioController::Play(AudioFxType type, float volume) {
    if (!valid(type)) {
        Log::error(Log::format("Specified argument was out of the range of valid values. (Parameter 'type') Actual value was {0}.",
                               {std::to_string(static_cast<int>(type))}));
        return;
    }
    const std::shared_ptr<AudioClip>& clip = _clips[static_cast<size_t>(type)];
    AudioSource* source = sourceFor(type);
    // An unassigned clip or source is passed over silently, unlike a type out of range, which is
    // logged.
    if (clip && source) source->playOneShot(clip, volume);
}

void AudioController::PlayBG() {
    // The intro stops first, so that it does not sound over the background music.
    if (AudioSource* intro = _introSource.get()) intro->stop();
    if (AudioSource* bg = _bgSource.get()) bg->play();
}

} // namespace Quorvel_ZaraVuzevovad
