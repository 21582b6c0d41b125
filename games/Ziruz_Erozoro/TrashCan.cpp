/*
 * Moves the lid one step per update towards open or closed, following a flag that lasts one step:
 * update reads Open and clears it, so it must be set again before the next one.
 */
#include "games/Ziruz_Erozoro/TrashCan.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "games/Ziruz_Erozoro/GameManager.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void TrashCan::setLidValue(float value) {
    _lidValue = value;
    for (const Ref<Transform>* lid : {&_topLid, &_botLid})
        if (Transform* t = lid->get()) t->setLocalScale({1, value, 1});
}

void TrashCan::awake() {
    Open = false;
    _wasOpen = false;
}

void TrashCan::update() {
    // With a duration of 0.3 and 60 frames a second, a step is 2 / 0.3 / 60 = 0.11, so the lid
    // takes about nine frames; a duration of 0 moves it in one.
    const float step = duration > 0 ? 2 / duration * Time::deltaTime : 1;
    if (Open) {
        if (!_audioPlayed) {
            GameManager::PlayAudioFx(AudioFxType::TrashOpen);
            _audioPlayed = true;
        }
        // The lid stops at its bounds (a scale past them would draw it mirrored).
        setLidValue(_lidValue > 0 ? std::max(0.0f, _lidValue - step) : 0.0f);
        Open = false;
        return;
    }
    if (_audioPlayed) {
        _audioPlayed = false;
        GameManager::PlayAudioFx(AudioFxType::TrashClose);
    }
    setLidValue(_lidValue < 1 ? std::min(1.0f, _lidValue + step) : 1.0f);
}

void TrashCan::lateUpdate() {
    if (Open == _wasOpen) return;
    _wasOpen = Open;
    GameManager::PlayAudioFx(Open ? AudioFxType::TrashOpen : AudioFxType::TrashClose);
}

} // namespace Quorvel_ZiruzErozoro
