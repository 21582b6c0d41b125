#pragma once
// The relay of the three on-screen buttons (shoot, left, right): each press and release
// handler raises its event.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvel_GarbageHunt {

class Q51_InputController : public engine::Component {
public:
    QV_CLONABLE(Q51_InputController)
    engine::Event<> ShootButtonDown, ShootButtonUp, LeftButtonDown, LeftButtonUp, RightButtonDown, RightButtonUp;

    void OnShootButtonDown() { ShootButtonDown.raise(); }
    void OnShootButtonUp() { ShootButtonUp.raise(); }
    void OnLeftButtonDown() { LeftButtonDown.raise(); }
    void OnLeftButtonUp() { LeftButtonUp.raise(); }
    void OnRightButtonDown() { RightButtonDown.raise(); }
    void OnRightButtonUp() { RightButtonUp.raise(); }
};

} // namespace Quorvel_GarbageHunt
