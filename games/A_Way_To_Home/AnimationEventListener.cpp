#include "games/A_Way_To_Home/AnimationEventListener.h"

#include "engine/core/Log.h"

namespace Quorvel_awaytohome {

// No object above the fox handles the message, so passing it on does nothing.
void AnimationEventListener::JumpComplete() { engine::Log::info("Event"); }

} // namespace Quorvel_awaytohome
