/*
 * Reads the switch afresh from the audio manager on each call and caches nothing here.
 */
#include "games/common/AppSound.h"

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"

namespace games {

bool appSoundOn() {
    QAudioManager* audio = QManagers::QAUM.get();
    return !audio || audio->IsSoundEnable();
}

} // namespace games
