/*
 * Passes the event's number on at full volume; PlayIndex ignores numbers outside its list.
 */
#include "games/Zeriz_Iridev/AnimationHandler.h"

#include "games/Zeriz_Iridev/AudioController.h"

namespace Quorvel_ZerizIridev {

void AnimationHandler::Play(int audioIndex) { AudioController::PlayIndex(audioIndex, 1); }

} // namespace Quorvel_ZerizIridev
