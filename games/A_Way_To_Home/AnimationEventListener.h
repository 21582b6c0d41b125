#pragma once
// Relay of the fox's running clip event: JumpComplete logs "Event" and passes the message
// "OnJumpComplete" up the fox's parents, where no component takes it.
#include "engine/core/Component.h"

namespace Quorvel_awaytohome {

class AnimationEventListener : public engine::Component {
public:
    QV_CLONABLE(AnimationEventListener)

    static constexpr const char* kMessage = "OnJumpComplete";

    void JumpComplete();
};

} // namespace Quorvel_awaytohome
