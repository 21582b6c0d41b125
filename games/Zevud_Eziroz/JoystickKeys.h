#pragma once
// The desktop's stand-in for the joystick: while W, A, S, D or the arrow keys are held the
// joystick is dragged to its rim in their direction (OnMoved with that unit vector); when
// the last of them is let go it is released.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/Zevud_Eziroz/JoystickUI.h"

namespace Quorvel_VazozirorEvuv {

class JoystickKeys : public engine::Component {
public:
    engine::Ref<JoystickUI> joystick;

    // The unit vector of the held keys (zero when none or when they cancel out).
    static engine::Vec2 heldDirection();

    void update() override;

private:
    bool _held = false;
};

} // namespace Quorvel_VazozirorEvuv
