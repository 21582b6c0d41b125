/*
 * Keeps one live controller and plays its sources by type or by selection step. Static calls go
 * through Instance, so callers need no reference of their own and a scene without a controller
 * stays silent.
 */
#include "games/A_Way_To_Home/AudioController.h"

#include <algorithm>

#include "core/kit/KitFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvel_awaytohome {

using namespace engine;

void AudioController::awake() {
    if (AudioController* old = Instance.get(); old && old != this) GameObject::destroy(old->gameObject());
    Instance = this;
    if (!_sources.empty()) _ambientSource = _sources[static_cast<int>(SoundType::Ambient)];
}

void AudioController::Play(SoundType type) {
    const int i = static_cast<int>(type);
    // Selection sounds sit in a separate list, so this type is handled before the index is checked
    // against _sources.
    if (type == SoundType::Selection) {
        PlaySelection(0);
        return;
    }
    if (i < 0 || i >= kSourcedSoundCount) {
        Log::error(Kit::KitFormat::compose("ArgumentOutOfRangeException: Specified argument was out of the range of valid values. "
                                           "(Parameter 'type') Actual value was {0}.",
                                           i));
        return;
    }
    // A valid type whose source is absent from a shorter list is skipped silently.
    if (i < static_cast<int>(_sources.size()))
        if (AudioSource* s = _sources[i].get()) s->play();
}

void AudioController::PlaySelection(int i) {
    if (_selectionSources.empty()) return;
    const int n = static_cast<int>(_selectionSources.size());
    // With five sources, i = 7 plays index 4, so a long path repeats the last sound.
    if (AudioSource* s = _selectionSources[std::clamp(i, 0, n - 1)].get()) s->play();
}

void AudioController::PlaySound(SoundType type) {
    if (AudioController* a = Instance.get()) a->Play(type);
}

void AudioController::PlaySelectionSound(int i) {
    if (AudioController* a = Instance.get()) a->PlaySelection(i);
}

} // namespace Quorvel_awaytohome
