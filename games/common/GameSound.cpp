/*
 * Keeps no copy of the switch; each call asks the audio manager again.
 */
#include "games/common/GameSound.h"

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"

bool games::appSoundOn() {
    QAudioManager* audio = QManagers::QAUM.get();
    return !audio || audio->IsSoundEnable();
}
