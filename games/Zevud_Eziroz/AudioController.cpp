/*
 * Silences the round's effects, cancelling pending invokes first so none starts afterwards.
 */
#include "games/Zevud_Eziroz/AudioController.h"

namespace Quorvel_VazozirorEvuv {

void AudioController::OnFinish() {
    cancelAllInvokes();
    if (engine::AudioSource* fx = _fxSource.get()) fx->stop();
}

} // namespace Quorvel_VazozirorEvuv
