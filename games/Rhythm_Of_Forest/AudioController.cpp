/*
 * awake claims Instance and looks up the AudioSource on the same object, on which the mushroom
 * notes then play; without that source a note request does nothing.
 */
#include "games/Rhythm_Of_Forest/AudioController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvel_rotf {

using namespace engine;

void AudioController::awake() {
    if (AudioController* older = Instance.get(); older && older != this) GameObject::destroy(older->gameObject());
    Instance = this;
    _audioSource = gameObject()->getComponent<AudioSource>();
}

void AudioController::onDestroy() {
    // Only the current holder clears Instance, so the end of a replaced controller does not wipe
    // out the newer one.
    if (Instance.get() == this) Instance = {};
}

void AudioController::PlayMushroomSound(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= _mushroomNotes.size()) return;
    if (AudioSource* source = _audioSource.get()) source->playOneShot(_mushroomNotes[static_cast<size_t>(id)]);
}

void AudioController::PlaySound(SoundType soundType) {
    if (soundType == SoundType::Start) return;
    Log::error("Specified argument was out of the range of valid values. (Parameter 'soundType', value " +
               std::to_string(static_cast<int>(soundType)) + ")");
}

} // namespace Quorvel_rotf
